// The game's own frames drawn with the direct drawing into memory and by SDL alone must be
// the same pixel for pixel: the splash, the title, the opening scene, a battle on map 152
// with its group of enemies, and the in-game menu over it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "menus/game_over.h"
#include "menus/splash_title.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "world_game_start.h"

namespace {

const uint32_t kShotFrames[] = {100, 590, 640, 740, 790};
const uint32_t kWarpFrame = 700, kLastFrame = 800;

struct Shots {
    std::vector<std::vector<uint8_t>> pixels;
};

void TakeShots(uint32_t frame, void* user) {
    Shots* shots = static_cast<Shots*>(user);
    if (frame == kWarpFrame && g_Frame == 3) {
        // Onto map 152 past its scenes, as the runner's --warp does.
        for (int k = 0; k < STORY_FLAG_COUNT; k++) StoryFlags[k] = 1;
        EventActive = 0;
        AdvanceLock = 0;
        MapState = 2 * 152;
        ScrollX = -1500;
        PlaceHero(288);
    }
    for (uint32_t f : kShotFrames)
        if (f == frame) {
            shots->pixels.emplace_back(size_t(640) * 480 * 4);
            video_ReadPixels(shots->pixels.back().data(), shots->pixels.back().size());
        }
    if (frame == kLastFrame) sys_PostMessage(SYS_MSG_CLOSE, 0);
}

HeadlessStep Hold(uint32_t frames, std::vector<uint8_t> keys = {}) {
    return HeadlessStep{frames, keys, 0};
}

// A cold start played to the shots, drawn one way or the other.
Shots Play(bool sdlDrawsEveryQuad) {
    PrepareColdStart();
    Shots shots;
    HeadlessConfig c;
    c.sdlDrawsEveryQuad = sdlDrawsEveryQuad;
    // The splash, a new game from the title, then the menu opened on map 152.
    c.script = {Hold(600), Hold(1, {VK_X}), Hold(159), Hold(1, {VK_SPACE}), Hold(60)};
    c.frameHook = TakeShots;
    c.hookUser = &shots;
    headless_Configure(c);
    GameMain(MIRAVEL_BUILD_DIR);
    return shots;
}

// Plays in a child process, so that both ways start from the same untouched state, and
// returns the shots one after another (empty when the child failed).
std::vector<uint8_t> PlayInChild(bool sdlDrawsEveryQuad) {
    char path[] = "/tmp/miravel2-shots-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
        const Shots shots = Play(sdlDrawsEveryQuad);
        FILE* f = fopen(path, "wb");
        bool ok = f && !headless_FatalShown();
        for (const std::vector<uint8_t>& p : shots.pixels)
            ok = ok && fwrite(p.data(), 1, p.size(), f) == p.size();
        if (f) fclose(f);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    std::vector<uint8_t> bytes;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        FILE* f = fopen(path, "rb");
        std::vector<uint8_t> chunk(1 << 20);
        size_t n;
        while (f && (n = fread(chunk.data(), 1, chunk.size(), f)) > 0)
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
        if (f) fclose(f);
    }
    unlink(path);
    return bytes;
}

TEST(DirectDrawGame, RealFramesMatchSdlsOwnDrawing) {
    ASSERT_EQ(access((std::string(MIRAVEL_BUILD_DIR) + "/DATA/AE00206.xml").c_str(), R_OK), 0)
        << "the build draws the pictures first";
    const std::vector<uint8_t> sdl = PlayInChild(true), direct = PlayInChild(false);
    const size_t shot = size_t(640) * 480 * 4;
    ASSERT_EQ(sdl.size(), std::size(kShotFrames) * shot);
    ASSERT_EQ(direct.size(), sdl.size());
    for (size_t k = 0; k < std::size(kShotFrames); k++) {
        const uint8_t* a = sdl.data() + k * shot;
        const uint8_t* b = direct.data() + k * shot;
        // Each shot is a real picture, not a cleared screen, and differs from the one before.
        std::set<uint32_t> colours;
        for (size_t i = 0; i < shot; i += 4) colours.insert(uint32_t(a[i]) << 16 | a[i + 1] << 8 | a[i + 2]);
        EXPECT_GT(colours.size(), 50u) << "frame " << kShotFrames[k];
        if (k > 0) {
            EXPECT_NE(memcmp(a, a - shot, shot), 0) << "frame " << kShotFrames[k];
        }
        size_t differing = 0;
        for (size_t i = 0; i < shot; i += 4) differing += memcmp(a + i, b + i, 3) != 0;
        EXPECT_EQ(differing, 0u) << "pixels differing in frame " << kShotFrames[k];
    }
}

}  // namespace
