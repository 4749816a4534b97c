// The engine that plays every story scene: one frame of scene k per call, stepping
// through the scene's compiled steps.
#pragma once
#include <cstdint>

#include "story/scene_script.h"

// Each scene's one frame counter (fades, waits, walk cycles). Its start values are the
// table's (SceneCountAtStart); game over and a new game leave it as it is.
extern int32_t SceneCounters[SCENE_COUNT];
// The game clock read at the start of a fight scene's frame, and when it last started its
// boss track.
extern uint32_t SceneNowMs[SCENE_COUNT];
extern uint32_t SceneTrackStart[SCENE_COUNT];
// The script each scene plays: the compiled one, unless a test puts its own in.
extern const SceneScript* SceneScripts[SCENE_COUNT];

// One frame of scene k (not scene 17, see RunSwitchScene). Called by its map's run
// routine while its trigger holds.
void RunScene(int32_t k);
// True when scene k's trigger of the scene table holds now (its own flag clear).
bool SceneTriggerHolds(int32_t k);
// The step index of scene k's boss intro, or -1.
int32_t SceneIntroStep(int32_t k);
