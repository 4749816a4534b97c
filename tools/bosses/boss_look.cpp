// Plays one boss fight with the steering heroine and writes a screenshot every few frames,
// named NNNN.png by frame, to look at the boss in motion.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/run_state.h"
#include "enemies/bosses.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "player/hero.h"
#include "tools/bosses/boss_hall.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s GAMEDIR ROW OUTDIR [FRAMES] [EVERY] [LEVEL] [GAMELEVEL] [STEER]\n",
                argv[0]);
        return 2;
    }
    // ROW, FRAMES, LEVEL and GAMELEVEL go through atoi, so text that is not a number reads as 0.
    const int row = atoi(argv[2]);
    const std::string out = argv[3];
    const int frames = argc > 4 ? atoi(argv[4]) : 600;
    // EVERY falls back to 10 unless it is positive, which keeps the modulo below from dividing by
    // zero.
    const int every = argc > 5 && atoi(argv[5]) > 0 ? atoi(argv[5]) : 10;
    const int level = argc > 6 ? atoi(argv[6]) : 60;
    g_GameLevel = argc > 7 ? atoi(argv[7]) : LEVEL_NORMAL;
    // STEER given as 0 turns the steering off; any other number, or none at all, leaves it on.
    const bool steer = argc > 8 ? atoi(argv[8]) != 0 : true;
    if (!StartBossTool(argv[1], "boss look")) {
        fprintf(stderr, "cannot start the headless device in %s\n", argv[1]);
        return 1;
    }
    BuildBossHall();
    StartBossFight(row, level, -1500);
    for (int f = 1; f <= frames; ++f) {
        video_Clear(0xFF203040);
        video_BeginScene();
        RunBossFightFrame(row, steer, true);
        video_EndScene();
        video_Present();
        if (f % every == 0) {
            char name[64];
            // Frame 30 gives OUTDIR/0030.png, so the shots sort in frame order up to frame 9999.
            snprintf(name, sizeof name, "/%04d.png", f);
            headless_SaveShot((out + name).c_str());
            const Actor* a = BossOf(row);
            printf("%4d state %d t %3d x %7.1f y %6.1f hp %d/%d hero hp %d life %d\n", f, a->state,
                   a->effectTimer[0], a->x, a->y, a->hp, a->maxHp, Hero.hp, a->life);
        }
        // The run ends early once the boss's life reaches 2 or her hp drops to 0 or below; this is
        // checked after the shot, so the last frame can still be saved.
        if (BossOf(row)->life == 2 || Hero.hp <= 0) {
            printf("ended at frame %d: boss life %d, hero hp %d\n", f, BossOf(row)->life, Hero.hp);
            break;
        }
    }
    StopBossTool();
    return 0;
}
