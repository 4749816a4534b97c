#include "core/game_clock.h"

#include "platform/system.h"

namespace {
uint32_t s_FrameStart = 0;  // game time at which the current frame began
uint32_t s_Now = 0;
}  // namespace

void GameClockReset(uint32_t startMs) {
    s_FrameStart = s_Now = startMs;
}

void GameClockFrame() {
    const uint32_t paced = s_FrameStart + 16;
    // Unsigned differences, so the wrap at 2^32 changes nothing.
    s_FrameStart = uint32_t(s_Now - s_FrameStart) > 16u ? s_Now : paced;
    s_Now = s_FrameStart;
}

uint32_t GameTimeMs() {
    return s_Now;
}

void GamePause(uint32_t ms) {
    sys_Sleep(ms);
    s_Now += ms;
}
