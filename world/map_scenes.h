// The story scenes a map runs: each of the map's scenes whose trigger holds, one frame
// each, after the map's own drawing. Map 34's switch scene (17) runs through its switch.
#pragma once
#include <cstdint>

void RunMapScenes(int32_t map);
