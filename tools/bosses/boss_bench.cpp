// Milliseconds per frame of the worst boss frame: row 20 on ExcitedHard at level 200 with
// all thirty bombs in play and the three familiars flying, the logic alone (no device) and
// run and drawn with the software renderer, beside the empty frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/run_state.h"
#include "enemies/boss_bombs.h"
#include "enemies/boss_records.h"
#include "enemies/bosses.h"
#include "enemies/enemy_kinds.h"
#include "platform/video.h"
#include "player/hero.h"
#include "tools/bosses/boss_hall.h"

namespace {

const int kRow = 20;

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

// Every bomb back in play and flying about the screen, the heroine kept alive and
// untouchable so that nothing ends the fight.
int g_Blasts;  // bomb-frames spent exploding, to show the blasts ran too

int KeepTheCrowd() {
    BombBoss& r = BossRow20;
    ThrowBombs(&r, BODY_EXCITED);
    int inPlay = 0;
    for (BombPart& b : r.bombs) {
        inPlay += b.inPlay;
        g_Blasts += b.counter > 0 ? 1 : 0;
    }
    Hero.hp = Hero.maxHp;
    Hero.hitTimer = 1;
    BossOf(kRow)->hp = BossOf(kRow)->maxHp;
    return inPlay;
}

}  // namespace

int main(int argc, char** argv) {
    const char* gameDir = argc > 1 ? argv[1] : ".";
    int frames = argc > 2 ? atoi(argv[2]) : 2000;
    if (frames <= 0) frames = 2000;
    if (!StartBossTool(gameDir, "boss bench")) {
        fprintf(stderr, "cannot start the headless device in %s\n", gameDir);
        return 1;
    }
    g_GameLevel = LEVEL_EXCITED_HARD;
    BuildBossHall();
    StartBossFight(kRow, 200, -1500);
    int least = 30;
    auto frame = [&](bool draw) {
        const int n = KeepTheCrowd();
        if (n < least) least = n;
        RunBossFightFrame(kRow, true, draw);
    };
    const double empty = MsPerFrame(frames, true, [](int) {});
    const double logic = MsPerFrame(frames, false, [&](int) { frame(false); });
    const double drawn = MsPerFrame(frames, true, [&](int) { frame(true); });
    printf(
        "row %d on ExcitedHard, level 200, %d frames each, at least %d of 30 bombs in play, %d blast "
        "frames\n",
        kRow, frames, least, g_Blasts);
    printf("  empty frame (clear + present):             %.3f ms\n", empty);
    printf("  boss frame, logic only (no device):        %.3f ms\n", logic);
    printf("  boss frame run and drawn (software):       %.3f ms\n", drawn);
    StopBossTool();
    return 0;
}
