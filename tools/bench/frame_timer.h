// Milliseconds per frame of a benchmark body, run `frames` times; with `present` each frame is
// cleared, begun, ended and presented around it as the game's loop does.
#pragma once
#include <chrono>

#include "platform/video.h"

template <typename F>
double MsPerFrame(int frames, bool present, F body) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; i++) {
        if (present) {
            video_Clear(0xFF000000);
            video_BeginScene();
        }
        body(i);
        if (present) {
            video_EndScene();
            video_Present();
        }
    }
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / frames;
}
