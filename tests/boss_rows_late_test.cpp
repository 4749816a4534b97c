// The bosses of rows 11-20: every pattern reaches a standing heroine, sooner the harder the
// game; the bomb limits and the blasts; row 16 won only through its core; row 17's parry
// stance; row 20's familiars; the parts of rows 12, 14, 15 and 19.
#include "boss_test_fixture.h"
#include "enemies/boss_bombs.h"
#include "enemies/boss_rows.h"
#include "enemies/enemy_kinds.h"

#include <cmath>

namespace {

class LateBoss : public BossField {
protected:
    void SetUp() override {
        BossField::SetUp();
        Hero.level = 60;
        Hero.maxHp = Hero.hp = 60 * 500;
        Hero.defence = 0;
    }
    // A wall on rows 0-10 of the column.
    void Wall(int column) {
        for (int r = 0; r < 11; ++r) CollisionGrid[r][column] = 1;
    }
    // Frames until the row first hurts a heroine who stands still, at most `limit`.
    int FramesToFirstHarm(int row, float gap, int limit) {
        Place(row, gap);
        if (row == 16) BossRecord(15)->x = BossOf(16)->x;  // the general comes with the core
        const int32_t hp = Hero.hp;
        for (int f = 1; f <= limit; ++f) {
            UpdateBoss(row);
            if (Hero.hp < hp) return f;
            if (Hero.hitTimer > 0) Hero.hitTimer -= 1;
        }
        return limit + 1;
    }
    // Every bomb of the record out of play, its throw clock at `clock`.
    BombBoss* Bombs(int row, int32_t clock) {
        BombBoss* r = BossBombsOf(row);
        ResetBombs(r);
        r->throwClock = clock;
        return r;
    }
    int InPlay(const BombBoss* r, int from, int to) {
        int n = 0;
        for (int k = from; k < to; ++k) n += r->bombs[k].inPlay;
        return n;
    }
};

// Each row attacks a heroine who only stands there, within a few seconds, and its Easy
// body gives her longer than its Normal one, ExcitedHard less.
TEST_F(LateBoss, EveryRowHurtsAStandingHeroineSoonerTheHarderTheGame) {
    struct Case {
        int row;
        float gap;  // her distance from the boss at the start
    } cases[] = {{11, 60},  {12, 40},  {13, 100}, {14, 100}, {15, 100},
                 {16, 100}, {17, 100}, {18, 80},  {19, 150}, {20, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        int frames[3];
        const int levels[3] = {LEVEL_EASY, LEVEL_NORMAL, LEVEL_EXCITED_HARD};
        for (int i = 0; i < 3; ++i) {
            g_GameLevel = levels[i];
            SetUp();
            g_GameLevel = levels[i];
            frames[i] = FramesToFirstHarm(c.row, c.gap, 600);
        }
        EXPECT_LE(frames[0], 600) << "Easy never hurt her";
        EXPECT_GT(frames[0], frames[1]);
        EXPECT_GT(frames[1], frames[2]);
    }
}

// Step 1 of the bombs: only parts under the game level's limit count as free.
TEST_F(LateBoss, OnlyBombPartsUnderTheLimitLetTheBossThrow) {
    struct Case {
        int body;
        int limit;
    } cases[] = {{BODY_EASY, 5}, {BODY_NORMAL, 10}, {BODY_EXCITED, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(BombLimit(c.body), c.limit);
        BombBoss* r = Bombs(18, 0);
        for (int k = 0; k < c.limit; ++k) r->bombs[k].inPlay = 1;
        for (int k = 0; k < c.limit; ++k) r->bombs[k].y = -1000 - 40 * k;  // far from everything
        RunBombs(r, 18, c.body);
        EXPECT_EQ(r->canThrow, 0);
        r->bombs[c.limit - 1].inPlay = 0;
        RunBombs(r, 18, c.body);
        EXPECT_EQ(r->canThrow, 1);
    }
}

// On Easy a throw of ten fills the free parts among the first ten, and no throw starts again
// while the first five are all in play.
TEST_F(LateBoss, OnEasyAThrowFillsTheFirstTenAndTheFirstFiveHoldTheNext) {
    g_GameLevel = LEVEL_EASY;
    Actor* a = Place(18, 600);
    BombBoss* r = Bombs(18, 0);
    r->bombs[7].inPlay = 1;  // one of the ten is already flying
    r->bombs[7].x = a->x;
    r->bombs[7].y = 100;
    ThrowBombs(r, BODY_EASY);
    EXPECT_EQ(InPlay(r, 0, 10), 10);
    EXPECT_EQ(InPlay(r, 10, 30), 0);
    // The boss keeps walking; its throw clock passes the mark but no part under five is free.
    r->throwClock = 10000;
    a->state = BOSS_APPROACH;
    for (int i = 0; i < 5; ++i) {
        UpdateBoss(18);
        EXPECT_NE(a->state, BOSS_SPECIAL);
        for (int k = 0; k < 10; ++k) r->bombs[k].inPlay = 1;  // they stay in the air
    }
    r->bombs[8].inPlay = 0;  // a free part above the limit does not count
    UpdateBoss(18);
    EXPECT_NE(a->state, BOSS_SPECIAL);
    r->bombs[3].inPlay = 0;
    UpdateBoss(18);  // the free check runs before the body: the throw starts this frame
    EXPECT_EQ(a->state, BOSS_SPECIAL);
}

// A thrown fan is symmetric, never still, and every bomb stays inside the hall: it bounces
// off the floor, the walls and the top of the screen.
TEST_F(LateBoss, ThrownBombsFanOutAndBounceInsideTheHall) {
    Actor* a = Place(20, 2000);
    const int left = static_cast<int>(a->x / 32) - 10, right = left + 20;
    Wall(left);
    Wall(right);
    BombBoss* r = Bombs(20, 0);
    ThrowBombs(r, BODY_NORMAL);
    float sum = 0;
    for (int k = 0; k < 10; ++k) {
        EXPECT_NE(r->bombs[k].vx, 0);
        EXPECT_LT(r->bombs[k].vy, 0);  // thrown upwards
        EXPECT_LE(std::fabs(r->bombs[k].vx), 5);
        sum += r->bombs[k].vx;
    }
    EXPECT_FLOAT_EQ(sum, 0);
    for (int f = 0; f < 600; ++f) {
        RunBombs(r, 20, BODY_NORMAL);
        for (int k = 0; k < 10; ++k) {
            const BombPart& b = r->bombs[k];
            ASSERT_EQ(b.inPlay, 1) << "bomb " << k << " frame " << f;
            ASSERT_GE(b.y, 0) << "bomb " << k << " lost above the screen";
            ASSERT_LE(b.y + 32, 352);
            ASSERT_GE(b.x, 32 * (left + 1));
            ASSERT_LE(b.x + 32, 32 * right);
        }
    }
}

// A bomb that touches her drops 32 pixels and bursts: its blast grows by 38.4 pixels a
// frame about its centre, hurts her, takes a flying bomb it covers out of play and is gone
// at counter 12.
TEST_F(LateBoss, ABombBurstsOnHerGrowsAboutItsCentreAndTakesOthersWithIt) {
    Place(18, 600);
    BombBoss* r = Bombs(18, 0);
    BombPart& b = r->bombs[0];
    b.inPlay = 1;
    b.x = HERO_SCREEN_X - ScrollX + 16;  // over her, falling onto her
    b.y = 300;
    b.vx = 1;
    b.vy = 1;
    BombPart& other = r->bombs[1];
    other.inPlay = 1;
    other.x = b.x + 100;
    other.y = 340;
    other.vx = 1;
    other.vy = -1;
    const int32_t hp = Hero.hp;
    RunBombs(r, 18, BODY_NORMAL);
    EXPECT_EQ(b.counter, 1);
    EXPECT_FLOAT_EQ(b.y, 333);  // moved 1, then dropped 32
    EXPECT_LT(Hero.hp, hp);     // the touch hurts her at once
    float centre = 0;
    for (int n = 1; n < BOMB_BLAST_END; ++n) {
        RunBombs(r, 18, BODY_NORMAL);
        if (n == BOMB_BLAST_END - 1) break;
        const float w = b.quad.v[1].x - b.quad.v[0].x;
        EXPECT_NEAR(w, 38.4f * n, 0.01f);
        const float mid = (b.quad.v[0].x + b.quad.v[1].x) * 0.5f;
        if (n > 1) {
            EXPECT_NEAR(mid, centre, 0.01f);
        }
        centre = mid;
    }
    EXPECT_EQ(b.inPlay, 0);
    EXPECT_EQ(other.inPlay, 0);  // caught by the blast
}

// Row 16: the general beside the core cannot fall and pays nothing; the core can.
TEST_F(LateBoss, RowSixteenIsWonOnlyThroughTheCore) {
    Hero.attack = 1000000;
    Actor* core = Place(16, 300);
    Actor* gen = BossRecord(15);
    ASSERT_NE(core, gen);
    const int32_t exp = Hero.exp, money = Hero.money;
    for (int i = 0; i < 40; ++i) {
        gen->hitTimer = 0;
        gen->state = BOSS_APPROACH;
        Sword(gen->hitRect.left, gen->hitRect.top, 20, 20);
        UpdateBoss(16);
        Hero.effectOn[0] = 0;
        EXPECT_EQ(gen->life, LIFE_ALIVE);
        EXPECT_GE(gen->hp, 1);
    }
    EXPECT_EQ(Hero.exp, exp);
    EXPECT_EQ(Hero.money, money);
    EXPECT_EQ(core->life, LIFE_ALIVE);
    // The core falls to enough blows, and pays once.
    for (int i = 0; i < 60 && core->life == LIFE_ALIVE; ++i) {
        core->hitTimer = 0;
        Sword(core->hitRect.left - 8, core->hitRect.top - 8, 40, 40);
        UpdateBoss(16);
    }
    EXPECT_EQ(core->life, LIFE_DEFEATED);
    EXPECT_EQ(Hero.exp, exp + core->exp);
    EXPECT_EQ(Hero.money, money + core->money);
}

// The core drifts near her but never leaves the screen, nor drifts faster than 16 a frame.
TEST_F(LateBoss, TheCoreDriftsInsideTheScreen) {
    Actor* core = Place(16, 300);
    BossRecord(15)->x = 100000;
    for (int f = 0; f < 900; ++f) {
        ScrollX = -200.0f * static_cast<float>((f / 150) % 3);  // she walks about
        UpdateBoss(16);
        ASSERT_LE(std::fabs(core->driftX), 16);
        ASSERT_LE(std::fabs(core->driftY), 16);
        ASSERT_GE(core->body.v[0].x, -16.5f) << f;
        ASSERT_LE(core->body.v[1].x, 640 + 16.5f) << f;
        ASSERT_GE(core->y, 0);
        ASSERT_LE(core->y, 288);
    }
}

// Row 17 goes into its parry stance when she jumps at it after its clock has run; there it
// parries her next live swing wherever she is, and only that ends the stance.
TEST_F(LateBoss, RowSeventeenParriesAnySwingFromItsStance) {
    Actor* a = Place(17, 300);
    a->phase = 100;
    Hero.fall.onGround = 0;
    UpdateBoss(17);
    ASSERT_EQ(a->state, BOSS_GUARD);
    // She lands and stands: the stance stays.
    Hero.fall.onGround = 1;
    UpdateBossFrames(17, 30);
    EXPECT_EQ(a->state, BOSS_GUARD);
    // A swing far from it, on the other side of the screen.
    const float x = a->x;
    Hero.life = HERO_NORMAL;
    Sword(0, 0, 20, 20);
    UpdateBoss(17);
    EXPECT_EQ(a->state, BOSS_RECOIL);
    EXPECT_EQ(Hero.life, HERO_RECOIL);
    EXPECT_EQ(Hero.effectOn[0], 0);
    EXPECT_FLOAT_EQ(a->x - x, a->facing == FACING_RIGHT ? -8 : 8);
    EXPECT_EQ(a->hp, a->maxHp);
}

// The fins shadow the boss and each shoots every 182 frames; a shot hurts her, a fin lying
// over her does not.
TEST_F(LateBoss, RowSeventeenFinsShootAndOnlyTheShotsHurt) {
    Actor* a = Place(17, 2000);  // far off: its shots fly away from the screen
    const int32_t hp = Hero.hp;
    int shots = 0;
    for (int f = 0; f < 182 * 2; ++f) {
        const int32_t clock = BossRow17.finClock[0];
        BossParts17(a);
        if (BossRow17.finClock[0] < clock) ++shots;
    }
    EXPECT_EQ(shots, 2);
    // Both fins over her, no shot flying.
    for (int k = 1; k <= 2; ++k) {
        a->effectX[k] = HERO_SCREEN_X - ScrollX + 16;
        a->effectY[k] = Hero.y;
        BossRow17.finClock[k - 1] = 0;
        BossRow17.finVx[k - 1] = BossRow17.finVy[k - 1] = 0;
    }
    BossRow17.shotOn[0] = BossRow17.shotOn[1] = 0;
    BossParts17(a);
    EXPECT_EQ(Hero.hp, hp);
    // A shot flying into her hurts her.
    BossRow17.shotOn[0] = 1;
    BossRow17.shotDir[0] = FACING_RIGHT;
    BossRow17.shotX[0] = HERO_SCREEN_X - ScrollX + 4;
    BossRow17.shotY[0] = Hero.hitRect.top;
    BossParts17(a);
    EXPECT_LT(Hero.hp, hp);
}

// Row 20: a blow stops the familiars dead and the boss starts over; flying, they keep within
// 16 pixels a frame and inside the hall.
TEST_F(LateBoss, RowTwentysFamiliarsStopOnABlowAndStayBounded) {
    Actor* a = Place(20, 600);
    BossSpawnParts20(a);  // the familiars start about its new place
    for (int f = 0; f < 3000; ++f) {
        BossParts20(a);
        for (int k = 0; k < 3; ++k) {
            ASSERT_LE(std::fabs(BossRow20.famVx[k]), 16);
            ASSERT_LE(std::fabs(BossRow20.famVy[k]), 16);
            ASSERT_GE(a->effectY[k + 1], 0);
            ASSERT_LE(a->effectY[k + 1], 224);
            ASSERT_LE(std::fabs(a->effectX[k + 1] - a->x), 360);
        }
    }
    a->state = BOSS_WIND_UP;
    a->hitTimer = 0;
    BossRow20.throwClock = 0;  // no throw due, so it stays in its approach
    Sword(a->hitRect.left, a->hitRect.top, 20, 20);
    UpdateBoss(20);
    EXPECT_EQ(a->state, BOSS_APPROACH);
    EXPECT_EQ(a->hitTimer, 10);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(BossRow20.famVx[k], 0);
        EXPECT_EQ(BossRow20.famVy[k], 0);
    }
}

// Row 12 hovers within its band, climbs away after 180 hovering frames, swoops across at her
// height less 64 and comes back in from above at screen x 384.
TEST_F(LateBoss, RowTwelveHoversClimbsAndSwoopsAcross) {
    Actor* a = Place(12, -40);
    a->y = -32;
    Hero.hitTimer = 100000;  // the swoop passes through her harmlessly here
    a->facing = FACING_LEFT;
    int hovered = 0, windFrames = 0;
    bool swooped = false, back = false;
    for (int f = 0; f < 600 && !back; ++f) {
        UpdateBoss(12);
        if (a->state == BOSS_APPROACH && !swooped) {
            ++hovered;
            ASSERT_GE(a->y, -68);
            ASSERT_LE(a->y, 4);
        }
        if (a->state == BOSS_ATTACK && a->bossCountA == 0) {
            swooped = true;
            EXPECT_FLOAT_EQ(a->y, Hero.y - 64);
            windFrames += a->effectOn[0];
        }
        if (swooped && a->state == BOSS_APPROACH) back = true;
    }
    EXPECT_GE(hovered, 180);
    EXPECT_TRUE(swooped);
    EXPECT_GT(windFrames, 20);  // its wind sweeps across the whole screen
    ASSERT_TRUE(back);
    const float corner = a->x + ScrollX - 42;
    EXPECT_TRUE(corner == 384 || corner == 216) << corner;
}

// Row 15's wheels roll at 8 pixels a frame, turn back at a wall, and burst into a flame
// (4 low frames, 5 tall) when they reach her; the flame hurts her and is then gone.
TEST_F(LateBoss, RowFifteenWheelsTurnAtWallsAndBurstOnHer) {
    Actor* a = Place(15, 200);
    a->effectTimer[1] = 1;
    a->effectDir[1] = FACING_RIGHT;
    a->effectX[1] = HERO_SCREEN_X - ScrollX + 100;
    a->effectY[1] = a->y;
    Wall(static_cast<int>((a->effectX[1] + 200) / 32));
    float last = a->effectX[1];
    int turns = 0, low = 0, tall = 0;
    const int32_t hp = Hero.hp;
    for (int f = 0; f < 200 && a->effectTimer[1] != 0; ++f) {
        BossParts15(a);
        const float h = a->effect[1].v[2].y - a->effect[1].v[0].y;
        if (a->effectTimer[1] == 1) {
            const float step = std::fabs(a->effectX[1] - last);
            if (step == 0)
                ++turns;
            else
                EXPECT_FLOAT_EQ(step, 8);
        } else if (a->effectTimer[1] != 0) {
            low += h == 128;
            tall += h == 192;
        }
        last = a->effectX[1];
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(a->effectTimer[1], 0);
    EXPECT_EQ(low, 4);
    EXPECT_EQ(tall, 5);
    EXPECT_LT(Hero.hp, hp);
}

// Row 19's pillars rise either side of her at screen x 236 and 364: harmless as a base, a
// column that hurts anyone inside it for the next 30 frames, then gone.
TEST_F(LateBoss, RowNineteenPillarsHurtOnlyAsColumns) {
    Actor* a = Place(19, 500);
    a->effectTimer[1] = 1;
    a->effectX[1] = HERO_SCREEN_X - ScrollX - 20;  // over her
    a->effectY[1] = a->y;
    const int32_t hp = Hero.hp;
    for (int f = 0; f < 30; ++f) BossParts19(a);
    EXPECT_EQ(Hero.hp, hp);
    BossParts19(a);
    EXPECT_LT(Hero.hp, hp);
    EXPECT_FLOAT_EQ(a->effect[1].v[2].y - a->effect[1].v[0].y, 320);
    for (int f = 0; f < 40; ++f) BossParts19(a);
    EXPECT_EQ(a->effectTimer[1], 0);
}

}  // namespace

namespace {

// Row 11's thrust reaches 192 pixels in front of its body whichever way it faces (mirrored
// about the body, not left 96 pixels behind it when it faces left).
TEST_F(LateBoss, RowElevensThrustReachesForwardBothWays) {
    for (int facing : {FACING_RIGHT, FACING_LEFT}) {
        SCOPED_TRACE(facing);
        Actor* a = Place(11, 400);
        a->state = BOSS_ATTACK;
        a->effectTimer[0] = 30;  // the thrust's first frame
        a->facing = facing;
        a->phase = 0;
        UpdateBoss(11);
        ASSERT_EQ(a->effectOn[0], 1);
        const float corner = a->hitRect.left - 20;  // the body's left edge (inset 20)
        const SpriteQuad& q = a->effect[0];
        EXPECT_FLOAT_EQ(q.v[1].x - q.v[0].x, 256);
        if (facing == FACING_RIGHT) {
            EXPECT_FLOAT_EQ(q.v[0].x, corner);
        } else {
            EXPECT_FLOAT_EQ(q.v[1].x, corner + 64);
        }
    }
}

}  // namespace
