// The story scenes.
#pragma once
#include <cstdint>

// One frame of map 34's switch scene 17 in variant 0 (flag 17 clear) or 1 (set); true on
// the frame the switch has been worked, when the map turns its switch cell.
bool RunSwitchScene(int32_t variant);
