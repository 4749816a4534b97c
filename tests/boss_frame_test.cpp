// The boss records and the shared frame: spawn numbers, the landed blow's three forms, the
// guard, the clash, defeat paying once, and bad rows.
#include "boss_test_fixture.h"

namespace {

// One row of the spawn table: boss row, difficulty and heroine level going in; expected clamped
// level, hit points per level, body size and start height coming out. Hit points, gauge and
// experience are checked as multiples of the level. For example, row 12 on Easy with the heroine
// at 60 expects level 43, so hp is 43 * 5472 = 235296, gauge 172 and exp 215.
struct SpawnCase {
    int row;
    int gameLevel;
    int heroLevel;
    int level;  // expected clamped level
    int hpFactor;
    float bodyW, bodyH;
    float startY;
};

TEST_F(BossField, SpawnsTakeTheTableNumbersAndClampTheLevel) {
    // The clamp can lower the heroine's level (row 0 on Easy, 30 to 7) and can also raise it (row
    // 3 on Hard, 5 to 20).
    const SpawnCase cases[] = {
        {0, LEVEL_EXCITED_HARD, 200, 200, 1782, 128, 128, 192},  // no cap above Easy
        {0, LEVEL_EASY, 30, 7, 1782, 128, 128, 192},
        {0, LEVEL_HARD, 1, 1, 1782, 128, 128, 192},  // no floor
        {3, LEVEL_HARD, 5, 20, 5200, 64, 64, 192},
        {9, LEVEL_NORMAL, 34, 34, 5200, 64, 64, 192},
        {4, LEVEL_NORMAL, 15, 15, 5500, 128, 128, 192},
        {12, LEVEL_EASY, 60, 43, 5472, 256, 256, 96},
        {16, LEVEL_HARD, 50, 50, 5777, 64, 64, 288},  // the core
        {17, LEVEL_NORMAL, 58, 58, 5779, 64, 128, 224},
    };
    for (const SpawnCase& c : cases) {
        g_GameLevel = c.gameLevel;
        Hero.level = c.heroLevel;
        SpawnBoss(c.row);
        const Actor* a = BossOf(c.row);
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(c.row);
        EXPECT_EQ(a->level, c.level);
        EXPECT_EQ(a->hp, c.level * c.hpFactor);
        EXPECT_EQ(a->maxHp, a->hp);
        EXPECT_EQ(a->gauge, c.level * 4);
        EXPECT_EQ(a->exp, c.level * 5);
        EXPECT_EQ(a->life, LIFE_ALIVE);
        EXPECT_EQ(a->facing, FACING_RIGHT);
        EXPECT_FLOAT_EQ(a->x, BOSS_START_X);
        EXPECT_FLOAT_EQ(a->y, c.startY);
        // Width is measured as vertex 1 minus vertex 0 along x, height as vertex 2 minus vertex 0
        // along y.
        EXPECT_FLOAT_EQ(a->body.v[1].x - a->body.v[0].x, c.bodyW);
        EXPECT_FLOAT_EQ(a->body.v[2].y - a->body.v[0].y, c.bodyH);
    }
}

// Both calls act on the same record: the figure comes first and SpawnBoss then rewrites its body
// and statistics in place, so the pointer taken after the figure stays valid.
TEST_F(BossField, RowsFourAndTwelveSpawnInTwoStepsAndTheFirstStandsAlone) {
    Hero.level = 40;
    SpawnBossFigure(4);
    Actor* lord = BossOf(4);
    EXPECT_FLOAT_EQ(lord->body.v[1].x - lord->body.v[0].x, 64);
    EXPECT_EQ(lord->hp, 0);  // the figure has no statistics
    EXPECT_FLOAT_EQ(lord->fall.jumpSpeed, -1);
    SpawnBoss(4);
    EXPECT_FLOAT_EQ(lord->body.v[1].x - lord->body.v[0].x, 128);
    EXPECT_FLOAT_EQ(lord->effect[1].v[1].x - lord->effect[1].v[0].x, 64);
    EXPECT_EQ(lord->hp, 40 * 5500);

    SpawnBossFigure(12);
    Actor* tengu = BossOf(12);
    EXPECT_EQ(tengu->life, LIFE_INACTIVE);
    // The figure's numbers already follow the heroine's level 40: 4000 * 40 = 160000 hp and 60
    // exp. SpawnBoss then raises hp to 40 * 5472 = 218880.
    EXPECT_EQ(tengu->hp, 4000 * 40);
    EXPECT_EQ(tengu->exp, 60);  // 1.5 x 40
    EXPECT_FLOAT_EQ(tengu->body.v[1].x - tengu->body.v[0].x, 128);
    SpawnBoss(12);
    EXPECT_EQ(tengu->hp, 40 * 5472);
    EXPECT_FLOAT_EQ(tengu->body.v[1].x - tengu->body.v[0].x, 256);
}

TEST_F(BossField, RowsOutOfRangeAreRefusedWithoutTouchingAnyRecord) {
    SpawnBoss(0);
    // The record is copied by value before the bad rows, so the memcmp below catches a write to
    // any byte of row 0.
    const Actor before = *BossOf(0);
    // Just past the last row, far past it, and negative values, including one near the int
    // minimum.
    for (int row : {-1, 21, 1000, -2147483647}) {
        EXPECT_EQ(BossOf(row), nullptr);
        SpawnBoss(row);
        SpawnBossFigure(row);
        UpdateBoss(row);
        DrawBoss(row);
        DrawBossReadout(row);
        ShowBossDefeated(row);
    }
    EXPECT_EQ(std::memcmp(&before, BossOf(0), sizeof before), 0);
}

TEST_F(BossField, ADefeatPaysExperienceAndMoneyOnceAndEndsAtLifeTwo) {
    Actor* a = Place(2, 10);
    a->hp = 1;
    const int32_t exp0 = Hero.exp, money0 = Hero.money;
    // Thirty frames of blows: the first defeats the boss and the rest check that the reward is not
    // paid again.
    for (int i = 0; i < 30; ++i) {
        Sword(a->hitRect.left, a->hitRect.top, 40, 40);
        UpdateBoss(2);
        // Clearing the timer a landed blow sets lets the next frame's blow land too.
        a->hitTimer = 0;
    }
    EXPECT_EQ(a->life, LIFE_DEFEATED);
    EXPECT_EQ(Hero.exp, exp0 + a->exp);
    EXPECT_EQ(Hero.money, money0 + a->money);
}

// The three forms of a landed blow: pushed after the hit, not pushed, pushed first.
TEST_F(BossField, ALandedBlowPushesTheBossByItsRow) {
    struct Case {
        int row;
        float push;
    } cases[] = {{0, 4}, {2, 4}, {6, 0}, {3, 8}, {5, 8}, {13, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Actor* a = Place(c.row, 10);
        a->facing = FACING_LEFT;
        a->state = BOSS_APPROACH;
        const int32_t hp = a->hp;
        const float x = a->x;
        Sword(a->hitRect.left, a->hitRect.top, 20, 20);
        UpdateBoss(c.row);
        // The sword is put away so that it does not carry into the next case.
        Hero.effectOn[0] = 0;
        EXPECT_LT(a->hp, hp);
        EXPECT_EQ(a->hitTimer, 10);
        // Facing left, pushed against its facing is to the right; the body's own step of
        // this frame is at most its walk.
        EXPECT_NEAR(a->x - x, c.push, 6.1) << "moved " << a->x - x;
        // With no push, the only allowed movement is the boss's own step, at most 2 px.
        if (c.push == 0) {
            EXPECT_LE(a->x - x, 2.01f);
        }
    }
}

TEST_F(BossField, AGuardingBossTakesNoDamageButIsPushedEveryFrame) {
    Actor* a = Place(3, 10);
    a->facing = FACING_LEFT;
    a->state = BOSS_GUARD;
    Hero.fall.onGround = 0;  // she is in the air: the guard stays up
    const int32_t hp = a->hp;
    float x = a->x;
    // Each of the three frames must leave hp and the hit timer unchanged and push the boss exactly
    // 8 px. x is then re-based so that each push is measured on its own.
    for (int i = 0; i < 3; ++i) {
        Sword(a->hitRect.left, a->hitRect.top, 20, 20);
        UpdateBoss(3);
        EXPECT_EQ(a->hp, hp);
        EXPECT_EQ(a->hitTimer, 0);
        EXPECT_EQ(a->state, BOSS_GUARD);
        EXPECT_FLOAT_EQ(a->x - x, 8);
        x = a->x;
    }
    // She stands again: the guard drops.
    Hero.fall.onGround = 1;
    // The sword is cleared before this frame, so the guard drops because of her footing, not
    // because of a blow.
    Hero.effectOn[0] = 0;
    UpdateBoss(3);
    EXPECT_EQ(a->state, BOSS_APPROACH);
}

TEST_F(BossField, SwordClashSendsTheBossIntoRecoilExceptRowsOneSevenAndTheCore) {
    struct Case {
        int row;
        bool clashes;
        float push;
    } cases[] = {{0, true, 8}, {2, true, 8}, {12, true, 32}, {1, false, 0}, {7, false, 0}, {16, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Actor* a = Place(c.row, 200);
        a->facing = FACING_LEFT;
        a->state = BOSS_ATTACK;
        a->effectTimer[0] = 1000;  // ends any pattern this frame
        InitQuad(&a->effect[0], 64, 64, 155);
        // The boss's attack picture at (320, 300) and the sword at (330, 300) overlap, so a clash
        // is possible.
        PlaceQuad(&a->effect[0], 320, 300);
        a->effectOn[0] = 1;
        Hero.life = HERO_NORMAL;
        Hero.state = HERO_CONTROL;
        Sword(330, 300, 40, 40);
        const float x = a->x;
        UpdateBoss(c.row);
        Hero.effectOn[0] = 0;
        if (c.clashes) {
            EXPECT_EQ(a->state, BOSS_RECOIL);
            EXPECT_EQ(Hero.life, HERO_RECOIL);
            EXPECT_FLOAT_EQ(a->x - x, c.push);
        } else {
            EXPECT_NE(a->state, BOSS_RECOIL);
            EXPECT_NE(Hero.life, HERO_RECOIL);
        }
    }
}

TEST_F(BossField, AtLevelTwoHundredRowZeroHasItsHitPointsAndHitsAreCappedAt9999) {
    g_GameLevel = LEVEL_EXCITED_HARD;
    Hero.level = 200;
    // The attack is set high so that the hit passes the cap. Hit points start at 1782 * 200 =
    // 356400 and drop by exactly 9999.
    Hero.attack = 200 * 50 * 3;
    Actor* a = Place(0, 10);
    EXPECT_EQ(a->hp, 1782 * 200);
    Sword(a->hitRect.left, a->hitRect.top, 20, 20);
    UpdateBoss(0);
    EXPECT_EQ(a->lastDamage, 9999);
    EXPECT_EQ(a->hp, 1782 * 200 - 9999);
}

TEST_F(BossField, EventActiveStopsTheBossFrame) {
    Actor* a = Place(0, 50);
    const Actor before = *a;
    EventActive = 1;
    // With EventActive set, the boss's position and state must come through these frames
    // unchanged.
    UpdateBossFrames(0, 20);
    EXPECT_FLOAT_EQ(a->x, before.x);
    EXPECT_FLOAT_EQ(a->y, before.y);
    EXPECT_EQ(a->state, before.state);
}

}  // namespace
