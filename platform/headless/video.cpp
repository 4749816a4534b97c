// The device without a screen: SDL's software renderer over a 640 x 480 memory surface.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/common/render_core.h"
#include "platform/headless/headless_state.h"
#include "platform/video.h"

namespace {

SDL_Surface* g_Surface = nullptr;
SDL_Renderer* g_Renderer = nullptr;

}  // namespace

bool video_Init(const char*, bool, bool smooth, char* err, size_t errSize) {
    video_Shutdown();
    g_Surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    if (g_Surface) g_Renderer = SDL_CreateSoftwareRenderer(g_Surface);
    if (!g_Renderer) {
        if (err && errSize) snprintf(err, errSize, "cannot create the software renderer: %s", SDL_GetError());
        video_Shutdown();
        return false;
    }
    RenderAttach(g_Renderer, nullptr, smooth, g_Surface);
    SDL_SetRenderDrawColor(g_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_Renderer);
    return true;
}

// The last frame is complete when the device goes: its hook still sees the picture.
void video_Shutdown() {
    if (g_Renderer) {
        HeadlessFinishFrame();
        RenderDetach();
        SDL_DestroyRenderer(g_Renderer);
    }
    g_Renderer = nullptr;
    if (g_Surface) SDL_FreeSurface(g_Surface);
    g_Surface = nullptr;
}

bool video_Present() {
    if (!g_Renderer) return false;
    SDL_RenderFlush(g_Renderer);
    return true;
}

bool video_Reset() {
    return g_Renderer != nullptr;
}

bool headless_SaveShot(const char* path) {
    if (video_SaveScreenshot(path)) return true;
    fprintf(stderr, "cannot write %s\n", path ? path : "(no file)");
    return false;
}

bool video_DisplayAvailable(char*, size_t) {
    return true;  // the memory back buffer needs no display
}
void video_ToggleFullscreen() {}
void video_SetIntegerScale(bool) {}

void video_SetIcon(const char*) {}

// The headless device is always SDL's software renderer.
VideoDevice video_DeviceKind() {
    return g_Renderer ? VIDEO_DEVICE_SOFTWARE : VIDEO_DEVICE_NONE;
}
