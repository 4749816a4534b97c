// Every gallery row played through the real game loop by a simple steering player: it walks
// up to the boss, attacks, and guards while an attack picture of the boss is live. Each row
// must be won at its fight level on Normal within its frame budget, and standing still must
// lose. The frames each win took are printed.
#include <cstdio>
#include <cstring>
#include <string>

#include "boss_steering.h"
#include "core/grid.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/boss_records.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "menus/gallery_rows.h"
#include "menus/game_over.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "world_game_start.h"

namespace {

enum Player { STEER, STAND_STILL };

struct FightRun {
    int row;
    Player player;
    uint32_t limit;  // frames before the test gives up
    // What was seen
    uint32_t fightFrames;  // frames of the fight (map state 1001)
    bool won;              // back on the title with the boss at life 2
    bool lost;             // the heroine died
};
FightRun g_Run;

// The shared fight player; the results screen's lines are pressed on.
void Steer(uint32_t frame, std::vector<uint8_t>* keys, void*) {
    keys->clear();
    if (g_Frame == 7) {
        if (frame % 2 == 0) keys->push_back(VK_X);  // pressed again once the latch is clear
        return;
    }
    if (g_Run.player == STAND_STILL || g_Frame != 3 || MapState != MAP_STATE_GALLERY_RUN) return;
    bosssteer::SteerBossFight(g_Run.row, frame, keys);
}

void Watch(uint32_t frame, void*) {
    if (g_Frame == 3 && MapState == MAP_STATE_GALLERY_RUN) g_Run.fightFrames += 1;
    const Actor* b = BossOf(g_Run.row);
    if (g_Run.fightFrames > 0 && g_Frame <= 1 && b && b->life == LIFE_DEFEATED) g_Run.won = true;
    if (Hero.life == HERO_DEAD) g_Run.lost = true;
    if (g_Run.won || g_Run.lost || frame >= g_Run.limit) sys_PostMessage(SYS_MSG_CLOSE, 0);
}

class GalleryFight : public HeadlessDevice {
protected:
    void Play(int row, Player player, uint32_t limit) {
        const std::string dir = GameDirWithBuiltData();
        ASSERT_FALSE(dir.empty());
        g_Run = FightRun{row, player, limit, 0, false, false};
        g_Frame = 6;  // the title's third strip: the game start of the gallery
        g_GameLevel = LEVEL_NORMAL;
        g_GameAssetsLoaded = 0;
        GameOverCounter = 0;
        MapState = 0;
        ScrollX = 0;
        SaveMenuOpen = 0;
        MenuOpen = 0;
        GalleryRow = row;
        GalleryFightStarted = 0;
        ClearFatalBox();
        HeadlessConfig c;
        c.nullDevice = true;
        c.frameHook = Watch;
        c.keysHook = Steer;
        headless_Configure(c);
        GameMain(dir.c_str());
        ASSERT_FALSE(headless_FatalShown()) << headless_FatalText();
    }
};

struct RowCase {
    int row;
    bool pending;    // its pattern is not written yet
    uint32_t limit;  // frames the steering player may take
};

// clang-format off
const RowCase kRows[] = {
    {0, false, 20000},  {1, false, 20000},  {2, false, 20000},  {3, false, 20000},  {4, false, 20000},
    {5, false, 20000},  {6, false, 20000},  {7, false, 20000},  {8, false, 20000},  {9, false, 20000},
    {10, false, 20000}, {11, false, 20000}, {12, false, 20000}, {13, false, 20000}, {14, false, 20000},
    {15, false, 20000}, {16, false, 20000}, {17, false, 20000}, {18, false, 20000}, {19, false, 20000},
    {20, false, 20000},
};
// clang-format on

// BOSS_ROWS=" 3 9 " in the environment plays only the rows listed (for tuning one pattern).
TEST_F(GalleryFight, EveryRowIsWonBySteeringAndLostByStandingStill) {
    for (const RowCase& c : kRows) {
        if (getenv("BOSS_ROWS") && !strstr(getenv("BOSS_ROWS"), (" " + std::to_string(c.row) + " ").c_str()))
            continue;
        if (c.pending) {
            printf("row %2d: pending\n", c.row);
            continue;
        }
        SCOPED_TRACE(c.row);
        Play(c.row, STEER, c.limit);
        const FightRun steered = g_Run;
        const int32_t bossHp = BossOf(c.row)->hp, heroHp = Hero.hp;
        Play(c.row, STAND_STILL, c.limit);
        const FightRun still = g_Run;
        printf(
            "row %2d: %s after %u frames (boss hp left %d, hers %d); standing still lost after %u frames\n",
            c.row, steered.won ? "won" : "NOT won", steered.fightFrames, bossHp, heroHp, still.fightFrames);
        EXPECT_TRUE(steered.won) << "frames " << steered.fightFrames << " hero hp " << Hero.hp;
        EXPECT_FALSE(steered.lost);
        EXPECT_TRUE(still.lost);
        EXPECT_FALSE(still.won);
    }
}

}  // namespace
