// The closed hall the boss tools fight in, the pictures they need, and a simple steering
// heroine: walk up to the boss, swing, guard when its attack is live.
#pragma once
#include <cstdint>

// Starts the headless device in gameDir and loads the pictures a fight draws with.
bool StartBossTool(const char* gameDir, const char* title);
void StopBossTool();
// The gallery's closed hall, its walls at columns 8-9 and 240-241.
void BuildBossHall();
// The heroine at `level` on the hall floor with the camera at `scrollX`, the row's boss spawned.
void StartBossFight(int32_t row, int32_t level, float scrollX);
// One frame of the fight: the heroine (steered when `steer`), the boss, and, when `draw`,
// the tiles, the boss and the heroine on the device.
void RunBossFightFrame(int32_t row, bool steer, bool draw);
