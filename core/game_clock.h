// The game's own clock: 16 ms for every frame run, plus the pauses the game makes itself.
// It is what the game's rolls, its timed scenes, the ending and the gallery read, so a
// session replayed from its keys reads the same times as the session that was played,
// whatever the machine's speed. The frame pacing keeps to the real clock instead.
#pragma once
#include <cstdint>

// Back to `startMs` with no frame run (each start of the game loop).
void GameClockReset(uint32_t startMs);
// A frame begins: at least 16 ms after the last frame began, and never before the end of
// a pause made during that frame (the loop starts the next frame at once after a pause).
void GameClockFrame();
// The game time in milliseconds; wraps at 2^32 like the real clock.
uint32_t GameTimeMs();
// Sleeps `ms` real milliseconds and moves the game clock on by as much.
void GamePause(uint32_t ms);
