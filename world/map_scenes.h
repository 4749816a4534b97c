// The story scenes a map runs: each of the map's scenes whose trigger holds, one frame
// each, after the map's own drawing. Map 34's switch scene (17) runs through its switch.
#pragma once
#include <cstdint>

// True when the map's run ends here this frame (a scene moved her on, ended the game, or
// is one after which the map tests nothing more).
bool RunMapScenes(int32_t map);

// A boss fight of one of the map's scenes is on, or its scene still holds the screen after
// it: no exit may take her away from the map meanwhile.
bool FightSceneHolds(int32_t map);
// True while the world is held and a scene of the map is under way (its trigger holds or
// it has begun, and its flag is clear).
bool SceneUnderWay(int32_t map);
