// Measures milliseconds per frame of the software renderer behind the headless device:
// an empty frame, a busy frame (two full-screen pictures and 600 sprites), a frame of
// dialogue text, and the real in-game frame on map 152 with its whole group of 120
// enemies around the heroine, logic only (null device) and drawn. Each drawn case runs
// twice in the same run: with the direct drawing into memory and with SDL drawing every
// quad itself (the reference the direct drawing matches pixel for pixel).
// Run: miravel2-bench [FRAMES] [smooth|sharp] [GAMEDIR [CASE]]. GAMEDIR holds DATA (without
// it, no game frame); CASE runs one case alone, for instruction counts under callgrind:
// busy, text, logic, drawn, or busy-sdl, text-sdl, drawn-sdl for SDL drawing every quad.
#include <png.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/enemies.h"
#include "enemies/enemy_groups.h"
#include "menus/new_game.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"
#include "player/hero.h"

namespace {

// A sheet of 32 x 32 cells with magenta gaps, so that the colour key and blending run.
bool WriteSheet(const std::string& path, int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            bool gap = (x % 32) < 4 || (y % 32) < 4;
            p[0] = gap ? 255 : uint8_t(x * 7);
            p[1] = gap ? 0 : uint8_t(y * 5);
            p[2] = gap ? 255 : uint8_t(x ^ y);
            p[3] = 255;
        }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), w * 4, nullptr) != 0;
}

void Quad(VideoTexture* tex, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
          uint32_t diffuse) {
    QuadVertex v[4] = {
        {x, y, 0, 1, diffuse, u0, v0},
        {x + w, y, 0, 1, diffuse, u1, v0},
        {x + w, y + h, 0, 1, diffuse, u1, v1},
        {x, y + h, 0, 1, diffuse, u0, v1},
    };
    video_SetTexture(tex);
    video_DrawFan(v);
}

double Since(std::chrono::steady_clock::time_point start, int frames) {
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / frames;
}

template <typename F>
double MsPerFrame(int frames, F drawFrame) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; i++) {
        video_Clear(0xFFFFFFFF);
        video_BeginScene();
        drawFrame(i);
        video_EndScene();
        video_Present();
    }
    return Since(start, frames);
}

// The null device (logic only), or the software renderer with or without its direct drawing.
void SetDevice(bool null, bool sdlDrawsEveryQuad) {
    HeadlessConfig c;
    c.nullDevice = null;
    c.sdlDrawsEveryQuad = sdlDrawsEveryQuad;
    headless_Configure(c);
}

const int kMap = 152;

// All 120 of the map's group spread around the heroine, within the update window: the
// worst frame the map can have. Put back every 200 frames, as some wander off or fall.
void Crowd(int frame) {
    if (frame % 200 == 0) {
        SpawnEnemyGroup(kMap);
        for (int k = 1; k <= ENEMY_KINDS; ++k)
            for (int i = 0; i < EnemyCounts[k - 1]; ++i) EnemySlot(k, i)->x = -ScrollX + 40.0f * i + 7 * k;
    }
    Hero.hp = Hero.maxHp;
}

// A new game warped onto map 152, as the runner's --warp does. False when the game's
// pictures cannot be loaded from the game folder.
bool StartMap() {
    ResetRunToNewGame();
    g_Frame = 2;  // the game start: loads the pictures, then the in-game frame
    RunFrame();
    if (FatalShown() || g_Frame != 3) return false;
    for (int k = 0; k < 300; k++) StoryFlags[k] = 1;  // the story is past this map's scenes
    EventActive = 0;
    AdvanceLock = 0;
    MapState = 2 * kMap;
    ScrollX = -1500;
    PlaceHero(288);
    Hero.level = 60;
    Hero.hp = Hero.maxHp = 100000000;
    RunFrame();  // enters the map
    return MapState == 2 * kMap + 1;
}

double GameFrames(int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; i++) {
        Crowd(i);
        RunFrame();
    }
    return Since(start, frames);
}

const char* g_Only = nullptr;  // the one case to run, or null for all

// Runs `measure` when its case is asked for; -1 when skipped.
template <typename F>
double Case(const char* name, F measure) {
    return !g_Only || strcmp(g_Only, name) == 0 ? measure() : -1;
}

std::string Ms(double ms) {
    char text[32];
    snprintf(text, sizeof text, ms < 0 ? "-" : "%.3f", ms);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? atoi(argv[1]) : 1000;
    if (frames <= 0) frames = 1000;
    bool smooth = argc > 2 && strcmp(argv[2], "smooth") == 0;
    const char* gameDir = argc > 3 ? argv[3] : nullptr;
    g_Only = argc > 4 ? argv[4] : nullptr;
    headless_Configure(HeadlessConfig{});
    char dir[] = "/tmp/miravel2-bench-XXXXXX";
    if (!mkdtemp(dir) || !sys_Init(gameDir ? gameDir : dir)) return 1;
    char err[256];
    if (!video_Init("bench", false, smooth, err, sizeof err)) {
        fprintf(stderr, "video: %s\n", err);
        return 1;
    }
    std::string sheetPath = std::string(dir) + "/sheet.xml", backPath = std::string(dir) + "/back.xml";
    if (!WriteSheet(sheetPath, 512, 512) || !WriteSheet(backPath, 1024, 512)) return 1;
    VideoTexture* sheet = video_LoadTexture(sheetPath.c_str(), 0xFFFF00FF, err, sizeof err);
    VideoTexture* back = video_LoadTexture(backPath.c_str(), 0xFFFF00FF, err, sizeof err);
    if (!sheet || !back) {
        fprintf(stderr, "texture: %s\n", err);
        return 1;
    }
    bool font = video_InitFont(14, 10);

    auto busyFrame = [&](int f) {
        Quad(back, 0, 0, 640, 480, 0, 0, 0.625f, 0.9375f, 0xFFFFFFFF);
        for (int i = 0; i < 600; i++) {
            float x = float((i * 37 + f) % 640) - 16, y = float((i * 53) % 480) - 16;
            float u = float(i % 16) / 16, v = float((i / 16) % 16) / 16;
            Quad(sheet, x, y, 32, 32, u, v, u + 0.0625f, v + 0.0625f, i % 3 ? 0xFFFFFFFF : 0xC0FF8080);
        }
        Quad(nullptr, 0, 0, 640, 480, 0, 0, 1, 1, 0x40000000);  // the fade overlay
    };
    const char* lines =
        "旅の方、よくぞ参られた。この先の峠には魔物が出るという。\n"
        "気をつけて行かれよ。宿で休んでいくとよい。\n"
        "HP 1234 / 9999  LEVEL 42  MONEY 0012345";
    auto textFrame = [&](int) {
        for (int i = 0; i < 4; i++) video_DrawText(lines, 20, 20 + 60.0f * i, 0xFF000000);
    };

    double empty = MsPerFrame(frames, [](int) {});
    double busy = Case("busy", [&] { return MsPerFrame(frames, busyFrame); });
    double text = Case("text", [&] { return MsPerFrame(frames, textFrame); });
    SetDevice(false, true);
    double busySdl = Case("busy-sdl", [&] { return MsPerFrame(frames, busyFrame); });
    double textSdl = Case("text-sdl", [&] { return MsPerFrame(frames, textFrame); });
    SetDevice(false, false);

    printf("software renderer, %d frames each, %s textures\n", frames, smooth ? "smooth" : "nearest");
    printf("  clear + present:                          %.3f ms/frame\n", empty);
    printf("  2 full-screen quads + 600 32x32 sprites:  %s ms/frame  (SDL drawing every quad: %s)\n",
           Ms(busy).c_str(), Ms(busySdl).c_str());
    printf("  4 x 3 lines of text:                      %s ms/frame  (SDL drawing every quad: %s)%s\n",
           Ms(text).c_str(), Ms(textSdl).c_str(), font ? "" : " (no font)");
    video_FreeTexture(sheet);
    video_FreeTexture(back);

    if (gameDir) {
        if (!StartMap()) {
            fprintf(stderr, "cannot start the game on map %d from %s\n", kMap, gameDir);
            return 1;
        }
        const int gameFrames = frames < 2000 ? frames : 2000;
        const double gameEmpty = MsPerFrame(gameFrames, [](int) {});
        SetDevice(true, false);
        const double logic = Case("logic", [&] { return GameFrames(gameFrames); });
        SetDevice(false, false);
        const double drawn = Case("drawn", [&] { return GameFrames(gameFrames); });
        SetDevice(false, true);
        const double drawnSdl = Case("drawn-sdl", [&] { return GameFrames(gameFrames); });
        SetDevice(false, false);
        int alive = 0;
        for (int k = 1; k <= ENEMY_KINDS; ++k)
            for (int i = 0; i < EnemyCounts[k - 1]; ++i) alive += EnemySlot(k, i)->life == 0;
        printf("in-game frame (RunFrame) on map %d, 120 enemies around the heroine, %d frames each\n", kMap,
               gameFrames);
        printf("  clear + present:                          %.3f ms/frame\n", gameEmpty);
        printf("  logic only (null device):                 %s ms/frame\n", Ms(logic).c_str());
        printf("  drawn:                                    %s ms/frame  (SDL drawing every quad: %s)\n",
               Ms(drawn).c_str(), Ms(drawnSdl).c_str());
        printf("  enemies alive at the end: %d, heroine's hp %d\n", alive, int(Hero.hp));
    }

    video_FreeFont();
    video_Shutdown();
    sys_Shutdown();
    unlink(sheetPath.c_str());
    unlink(backPath.c_str());
    rmdir(dir);
    return 0;
}
