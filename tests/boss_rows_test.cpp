// The patterns of rows 0 to 10 where their numbers matter: row 0's three bodies, a blow in
// the wind-up breaking the attack off, and row 8's fire rain at the start of the fight.
#include "boss_test_fixture.h"
#include "enemies/enemy_kinds.h"

namespace {

// Frames from the attack's start until the boss is back in its approach.
int AttackLength(int row) {
    Actor* a = BossOf(row);
    int frames = 0;
    while (a->state == BOSS_ATTACK && frames < 1000) {
        UpdateBoss(row);
        Hero.hitTimer = 0;
        Hero.hp = Hero.maxHp;
        frames += 1;
    }
    return frames;
}

TEST_F(BossField, RowZeroAttacksForItsBodysFramesAndEasyRecoversSoonerFacingLeft) {
    const struct {
        int gameLevel;
        float gap;  // her side: positive = to its right
        int frames;
    } cases[] = {
        {LEVEL_NORMAL, 40, 70}, {LEVEL_NORMAL, -40, 70},      {LEVEL_EASY, 40, 120},
        {LEVEL_EASY, -40, 100}, {LEVEL_EXCITED_HARD, 40, 50}, {LEVEL_HARD, 40, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameLevel * 1000 + c.gap);
        g_GameLevel = c.gameLevel;
        Actor* a = Place(0, 0);
        // Stand it on the side asked for, facing her, and let it walk into its attack.
        a->x = c.gap > 0 ? Hero.hitRect.left - 200 - ScrollX + 128 : Hero.hitRect.right + 40 - ScrollX;
        int guard = 0;
        while (a->state != BOSS_ATTACK && guard++ < 500) {
            UpdateBoss(0);
            Hero.hitTimer = 0;
        }
        ASSERT_EQ(a->state, BOSS_ATTACK);
        EXPECT_EQ(a->facing, c.gap > 0 ? FACING_RIGHT : FACING_LEFT);
        // The attack's frames 0 to its end, and the frame on which it ends.
        EXPECT_EQ(AttackLength(0), c.frames + 1);
    }
}

TEST_F(BossField, ExcitedRowZeroSkipsTheWindUpStateAndSlashesWide) {
    g_GameLevel = LEVEL_EXCITED_HARD;
    Actor* a = Place(0, 100);
    bool sawWindUpState = false, sawWideSlash = false;
    for (int i = 0; i < 200; ++i) {
        UpdateBoss(0);
        Hero.hitTimer = 0;
        Hero.hp = Hero.maxHp;
        sawWindUpState = sawWindUpState || a->state == BOSS_WIND_UP;
        if (a->effectOn[0]) sawWideSlash = a->effect[0].v[1].x - a->effect[0].v[0].x == 192;
    }
    EXPECT_FALSE(sawWindUpState);
    EXPECT_TRUE(sawWideSlash);
}

// A blow landing during the wind-up breaks the attack off: approach again, nothing live, and
// the next attack starts its timer from the beginning.
TEST_F(BossField, ABlowInTheWindUpBreaksTheAttackOff) {
    for (int row : {0, 3, 5, 10}) {
        SCOPED_TRACE(row);
        Actor* a = Place(row, 20);
        int guard = 0;
        while (a->state != BOSS_ATTACK && a->state != BOSS_WIND_UP && guard++ < 300) UpdateBoss(row);
        ASSERT_LT(guard, 300);
        UpdateBoss(row);
        Sword(a->hitRect.left - 10, a->hitRect.top, 30, 30);
        UpdateBoss(row);
        Hero.effectOn[0] = 0;
        EXPECT_EQ(a->hitTimer, 10);
        // The hurt frames that follow hold it in its approach with nothing live.
        UpdateBoss(row);
        EXPECT_EQ(a->state, BOSS_APPROACH);
        EXPECT_EQ(a->effectOn[0], 0);
        for (int i = 0; i < 9; ++i) UpdateBoss(row);
        guard = 0;
        while (a->state != BOSS_ATTACK && guard++ < 300) UpdateBoss(row);
        EXPECT_LE(a->effectTimer[0], 1);
    }
}

TEST_F(BossField, RowEightPraysForFireAtOnceAndThenEveryThreeHundredFrames) {
    Actor* a = Place(8, 300);
    UpdateBoss(8);
    EXPECT_EQ(a->state, BOSS_SPECIAL);
    int drops = 0;
    for (int i = 0; i < 60; ++i) {
        UpdateBoss(8);
        Hero.hitTimer = 0;
    }
    for (const SparkPart& d : BossRow8.sparks) drops += d.on;
    EXPECT_EQ(drops, 10);
    // The next prayer waits for the cooldown.
    int prayers = 0;
    for (int i = 0; i < 600; ++i) {
        const int before = a->state;
        UpdateBoss(8);
        Hero.hitTimer = 0;
        Hero.hp = Hero.maxHp;
        if (a->state == BOSS_SPECIAL && before != BOSS_SPECIAL) prayers += 1;
    }
    EXPECT_EQ(prayers, 2);
}

}  // namespace
