// Every gallery row played through the real game loop by a simple steering player: it walks
// up to the boss, attacks, and guards while an attack picture of the boss is live. Each row
// must be won at its fight level on Normal within its frame budget, and standing still must
// lose. The frames each win took are printed.
#include <cstdio>
#include <cstring>
#include <string>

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
    int tell;       // attack timer frames before this are a wind-up she may break off
    int opening;    // from this frame of the attack timer the boss recovers and may be hit
    int pauseTell;  // a chain is started during a separate wind-up (state 1) only before this
    Player player;
    uint32_t limit;  // frames before the test gives up
    // What was seen
    uint32_t fightFrames;  // frames of the fight (map state 1001)
    bool won;              // back on the title with the boss at life 2
    bool lost;             // the heroine died
};
FightRun g_Run;

bool BossAttacking(const Actor* b) {
    for (int k = 0; k < 4; ++k)
        if (b->effectOn[k]) return true;
    if (b == &BossRow8.a) {
        for (const SparkPart& d : BossRow8.sparks)
            if (d.on && d.burst) return true;
    }
    // Bombs of rows 18 and 20 and the shots of row 17's fins are attacks wherever they fly;
    // row 16's core fights beside its general, whose attacks count too.
    if (const BombBoss* r = b == &BossRow18.a ? &BossRow18 : (b == &BossRow20.a ? &BossRow20 : nullptr)) {
        for (const BombPart& p : r->bombs)
            if (p.inPlay) return true;
    }
    if (b == &BossRow17.a && (BossRow17.shotOn[0] || BossRow17.shotOn[1])) return true;
    if (b == BossOf(16) && BossAttacking(BossRecord(15))) return true;
    return false;
}

// A live picture of the boss (or a burning drop of row 8's fire rain, a bomb of rows 18 and
// 20, a shot of row 17's fins) is on her or within `margin` pixels of her. Row 16's core
// fights beside its general, whose pictures count too.
bool AttackNearHer(const Actor* b, float margin = 24) {
    HitRect near = Hero.hitRect;
    near.left -= margin;
    near.right += margin;
    near.top -= margin;
    for (int k = 0; k < 4; ++k)
        if (b->effectOn[k] && QuadOverlapsRect(&b->effect[k], near)) return true;
    if (b == &BossRow8.a) {
        for (const SparkPart& d : BossRow8.sparks)
            if (d.on && QuadOverlapsRect(&d.quad, near)) return true;
    }
    if (const BombBoss* r = b == &BossRow18.a ? &BossRow18 : (b == &BossRow20.a ? &BossRow20 : nullptr)) {
        for (const BombPart& p : r->bombs)
            if (p.inPlay && QuadOverlapsRect(&p.quad, near)) return true;
    }
    if (b == &BossRow17.a) {
        for (int k = 0; k < 2; ++k)
            if (BossRow17.shotOn[k] && QuadOverlapsRect(&BossRow17.shots[k], near)) return true;
    }
    if (b == BossOf(16) && AttackNearHer(BossRecord(15), margin)) return true;
    return false;
}

// The player's keys for the next frame: guard a live attack while stamina lasts, step away
// from a wind-up that has gone on, otherwise close in and attack.
void Steer(uint32_t frame, std::vector<uint8_t>* keys, void*) {
    keys->clear();
    if (g_Frame == 7) {
        if (frame % 2 == 0) keys->push_back(VK_X);  // pressed again once the latch is clear
        return;
    }
    if (g_Run.player == STAND_STILL || g_Frame != 3 || MapState != MAP_STATE_GALLERY_RUN) return;
    const Actor* b = BossOf(g_Run.row);
    if (!b) return;
    const float heroMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
    const float bossMid = (b->hitRect.left + b->hitRect.right) * 0.5f;
    const bool bossRight = bossMid > heroMid;
    const float gap = bossRight ? b->hitRect.left - Hero.hitRect.right : Hero.hitRect.left - b->hitRect.right;
    const bool facing = (Hero.facing == FACING_RIGHT) == bossRight;
    const bool live = BossAttacking(b);
    // The first frames of a long wind-up (before the row's tell) are the time to break it
    // off with a blow; from then on until the attack is over she does not attack.
    // Row 16's core never attacks: the wind-ups to read are its general's.
    const Actor* w = g_Run.row == 16 ? BossRecord(15) : b;
    const bool attacking = (w->state == 2 || w->state == 5) && w->hitTimer == 0;
    const int32_t t = w->effectTimer[0];
    const bool windingUp = attacking && t >= g_Run.tell && (b->state == 5 || t < g_Run.opening);
    // A live attack close by is guarded while stamina lasts, else stepped away from; while
    // an attack is on its way she keeps her stamina and her distance.
    if (live && AttackNearHer(b)) {
        // A long reach from far off is walked out of; close by it is guarded.
        const bool canGuard = Hero.state == HERO_GUARD || (Hero.state == HERO_CONTROL && Hero.stamina > 10);
        if (canGuard && (gap < 150 || Hero.state == HERO_GUARD || AttackNearHer(b, 0))) {
            keys->push_back(VK_DOWN);
        } else if (Hero.state == HERO_CONTROL && Hero.fall.onGround && AttackNearHer(b, 0)) {
            keys->push_back(VK_C);  // out of stamina: jump over it
        } else if (Hero.state == HERO_CONTROL) {
            keys->push_back(bossRight ? VK_LEFT : VK_RIGHT);
        }
        return;
    }
    if (windingUp && gap < 260) {
        if (Hero.state == HERO_CONTROL && gap < 32) keys->push_back(bossRight ? VK_LEFT : VK_RIGHT);
        return;
    }
    // Standing inside the boss her sword passes in front of it: she steps out first.
    if (gap < -2 && !Hero.effectOn[0]) {
        keys->push_back(bossRight ? VK_LEFT : VK_RIGHT);
        return;
    }
    if (gap > 48 || !facing) {
        keys->push_back(bossRight ? VK_RIGHT : VK_LEFT);
        return;
    }
    // Close: chain sword moves, letting go now and then so that a new chain can start, and
    // starting one only with stamina left over for a guard.
    if (Hero.state == HERO_CONTROL && Hero.stamina < 60) return;
    // A wind-up that has gone on is not worth starting a chain into: she waits to guard.
    if (Hero.state == HERO_CONTROL && w->state == 1 && w->moveTimer > g_Run.pauseTell && w->hitTimer == 0)
        return;
    // A flyer high over her head is out of her sword's reach: she waits under it.
    if (b->hitRect.bottom < Hero.hitRect.top - 90) return;
    if (frame % 48 < 40) keys->push_back(VK_Z);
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
    void Play(int row, int tell, int opening, int pauseTell, Player player, uint32_t limit) {
        const std::string dir = GameDirWithBuiltData();
        ASSERT_FALSE(dir.empty());
        g_Run = FightRun{row, tell, opening, pauseTell, player, limit, 0, false, false};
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
    int tell;        // attack timer frames before this are a wind-up she may break off
    int opening;     // from this attack timer frame the boss recovers
    int pauseTell;   // frames of a separate wind-up (state 1) early enough to break it off
};

// clang-format off
const RowCase kRows[] = {
    {0, false, 20000, 8, 46, 8},  {1, false, 20000, 28, 80, 8},  {2, false, 20000, 18, 46, 8},  {3, false, 20000, 0, 21, 12},  {4, false, 20000, 0, 26, 8},
    {5, false, 20000, 0, 36, 3},  {6, false, 20000, 0, 46, 8},  {7, false, 20000, 0, 999, 8},  {8, false, 20000, 0, 16, 5},  {9, false, 20000, 0, 61, 3},
    {10, false, 20000, 0, 41, 12}, {11, false, 20000, 0, 36, 8},  {12, false, 20000, 0, 999, 8},  {13, false, 20000, 0, 20, 8},  {14, false, 20000, 0, 10, 8},
    {15, false, 20000, 0, 40, 8},  {16, false, 20000, 0, 40, 8},  {17, false, 20000, 0, 5, 8},  {18, false, 20000, 0, 20, 8},  {19, false, 20000, 0, 5, 8},
    {20, false, 20000, 0, 999, 8},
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
        Play(c.row, c.tell, c.opening, c.pauseTell, STEER, c.limit);
        const FightRun steered = g_Run;
        const int32_t bossHp = BossOf(c.row)->hp, heroHp = Hero.hp;
        Play(c.row, c.tell, c.opening, c.pauseTell, STAND_STILL, c.limit);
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
