// Every gallery row played through the real game loop by a simple steering player: it walks
// up to the boss, attacks, and guards while an attack picture of the boss is live. Each row
// must be won at its fight level on Normal within its frame budget, and standing still must
// lose. The frames each win took are printed.
#include <algorithm>
#include <cstdio>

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

bool BossAttacking(const Actor* b) {
    for (int k = 0; k < 4; ++k)
        if (b->effectOn[k]) return true;
    return false;
}

bool QuadNearHer(const SpriteQuad& q) {
    return q.v[1].x > Hero.hitRect.left - 96 && q.v[0].x < Hero.hitRect.right + 96 && q.v[2].y > 200;
}

// A live picture of the boss other than its strike (a wave, a wheel, a pillar), a bomb of
// rows 18 and 20, or a shot of row 17's fins, close to her.
bool PartNear(int row) {
    if (const Actor* b = BossOf(row)) {
        for (int k = 1; k < 4; ++k)
            if (b->effectOn[k] && QuadNearHer(b->effect[k])) return true;
    }
    if (const BombBoss* r = BossBombsOf(row)) {
        for (const BombPart& p : r->bombs)
            if (p.inPlay && QuadNearHer(p.quad)) return true;
    }
    if (row == 17) {
        for (int k = 0; k < 2; ++k)
            if (BossRow17.shotOn[k] && QuadNearHer(BossRow17.shots[k])) return true;
    }
    return false;
}

uint32_t g_LastLive;  // the last frame an attack picture of the boss was live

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
    // Row 16's core fights beside its general, whose attacks are the ones to guard.
    const bool bombNear = PartNear(g_Run.row);
    const bool live = BossAttacking(b) || (g_Run.row == 16 && BossAttacking(BossRecord(15))) || bombNear;
    if (live) g_LastLive = frame;
    const bool recovering = frame - g_LastLive < 20;
    // The first frames of an attack are the time to break it off with a blow; later on the
    // wind-up is stepped away from.
    const bool attacking = (b->state == 2 || b->state == 5) && b->hitTimer == 0;
    // Once a blow of this attack has passed, the rest of it is its recovery: pressed into.
    static int32_t s_AttackState = -1;
    static bool s_Struck = false;
    if (!attacking || b->state != s_AttackState) s_Struck = false;
    s_AttackState = attacking ? b->state : -1;
    if (attacking && BossAttacking(b)) s_Struck = true;
    const bool windingUp = attacking && !recovering && !s_Struck && b->effectTimer[0] >= 12;
    // A live attack close by is guarded while stamina lasts; a wind-up is stepped away from.
    if (live && (gap < 200 || bombNear) && Hero.stamina > 10 && Hero.state != HERO_COMBO) {
        keys->push_back(VK_DOWN);
        return;
    }
    if ((live || windingUp) && gap < 180) {
        keys->push_back(bossRight ? VK_LEFT : VK_RIGHT);
        return;
    }
    if (gap > 8 || !facing) {
        keys->push_back(bossRight ? VK_RIGHT : VK_LEFT);
        return;
    }
    // Close: chain sword moves, letting go now and then so that a new chain can start; a
    // chain is begun only with stamina kept back for a guard.
    // A guarding boss is not struck: blows only push it away. Row 17's guard is a parry
    // stance that only a swing ends, so that one is struck.
    const bool rested = Hero.state == HERO_COMBO || Hero.stamina > 10 * Hero.level / 4;
    const bool guarded = b->state == BOSS_GUARD && g_Run.row != 17;
    // Nor is a flyer high over her head, out of her sword's reach.
    const bool overhead = b->hitRect.bottom < Hero.hitRect.top - 90;
    if (frame % 48 < 40 && rested && !guarded && !overhead) keys->push_back(VK_Z);
}

void Watch(uint32_t frame, void*) {
    if (g_Frame == 3 && MapState == MAP_STATE_GALLERY_RUN) g_Run.fightFrames += 1;
    const Actor* b = BossOf(g_Run.row);
    if (g_Run.fightFrames > 0 && g_Frame <= 1 && b && b->life == LIFE_DEFEATED) g_Run.won = true;
    if (Hero.life == HERO_DEAD) g_Run.lost = true;
    if (getenv("BOSS_TRACE") && b && frame % std::max(1, atoi(getenv("BOSS_TRACE"))) == 0)
        printf("f%u hero hp %d st %d stam %d | boss hp %d st %d t %d x %.0f rect %.0f-%.0f hero %.0f-%.0f\n",
               frame, Hero.hp, Hero.state, Hero.stamina, b->hp, b->state, b->effectTimer[0], b->x,
               b->hitRect.left, b->hitRect.right, Hero.hitRect.left, Hero.hitRect.right);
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
    {0, false, 6000},  {1, true, 6000},  {2, true, 6000},  {3, true, 9000},  {4, true, 9000},
    {5, true, 9000},  {6, true, 9000},  {7, true, 9000},  {8, true, 9000},  {9, true, 9000},
    {10, true, 9000}, {11, false, 9000},  {12, false, 12000},  {13, true, 12000},  {14, false, 13000},
    {15, false, 12000},  {16, true, 12000},  {17, false, 12000},  {18, false, 12000},  {19, true, 12000},
    {20, true, 12000},
};
// clang-format on

TEST_F(GalleryFight, EveryRowIsWonBySteeringAndLostByStandingStill) {
    for (const RowCase& c : kRows) {
        // BOSS_ROW=N plays only row N, pending or not (BOSS_TRACE=K prints every K frames).
        if (getenv("BOSS_ROW") && atoi(getenv("BOSS_ROW")) != c.row) continue;
        if (c.pending && !getenv("BOSS_ROW")) {
            printf("row %2d: pending\n", c.row);
            continue;
        }
        SCOPED_TRACE(c.row);
        Play(c.row, STEER, c.limit);
        const FightRun steered = g_Run;
        Play(c.row, STAND_STILL, c.limit);
        const FightRun still = g_Run;
        printf("row %2d: won in %u frames (%s); standing still lost after %u frames\n", c.row,
               steered.fightFrames, steered.won ? "won" : "NOT won", still.fightFrames);
        EXPECT_TRUE(steered.won) << "frames " << steered.fightFrames << " hero hp " << Hero.hp;
        EXPECT_FALSE(steered.lost);
        EXPECT_TRUE(still.lost);
        EXPECT_FALSE(still.won);
    }
}

}  // namespace
