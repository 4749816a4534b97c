// Row 15, the vermilion general (also row 16's first record): within 160 pixels it draws,
// coils and dashes clean through the heroine with a crossing cut where she stood; kept at a
// distance it rolls burning wheels that turn back at walls and burst into flame on her.
#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 15,
    FX_ALPHA = 200,
    FIRST_WHEEL = 1,  // effect[1]-effect[3]; effectTimer[k]: 0 free, 1 rolling, 2-10 its flame
    LAST_WHEEL = 3,
    ROLLING = 1,
    FLAME_LOW_END = 6,  // 4 frames 64 x 128 (timer 2-5), then 5 frames 64 x 192 (6-10)
    FLAME_END = 11,
    WHEEL_SPIN = 3,  // degrees per frame
    THROW_AT = 10,   // the wheel leaves the hand at this frame of the throw
    THROW_END = 24,
    WHEELS_AFTER = 61,  // approach frames after which it throws instead of closing in
    DASH_PAST = 100,    // the dash ends this far beyond her
    DASHING = 0,        // bossCountA during the dash-through
    PAST = 1,           // bossCountB counts the cut's last frames
    CUT_LINGERS = 5,
};

const BossCell kPoses[3] = {{192, 0, 64, 64}, {256, 0, 64, 64}, {320, 0, 64, 64}};
const BossCell kDash = {128, 64, 64, 64}, kThrow = {192, 64, 64, 64}, kCut = {0, 128, 128, 128},
               kWheel = {128, 128, 64, 64}, kFlameLow = {192, 128, 64, 128}, kFlameHigh = {256, 128, 64, 192};
const float kDashSpeed = 32, kWheelSpeed = 8;

int32_t FreeWheel(const Actor* a) {
    for (int32_t k = FIRST_WHEEL; k <= LAST_WHEEL; ++k)
        if (!a->effectTimer[k]) return k;
    return 0;
}

void Approach(Actor* a) {
    a->moveTimer = 0;
    BossApproachStep(a, UNIT, 4, false);
    if (a->phase < WHEELS_AFTER) {
        if (BossHeroWithin(a, 160)) BossBeginAttack(a, BOSS_WIND_UP);
    } else if (FreeWheel(a) != 0) {
        a->phase = 0;
        BossBeginAttack(a, BOSS_SPECIAL);
    }
}

// Three poses, then the dash, with the cut standing where she is. Beside the core (row 16)
// he draws twice as long: she fights two at once, and his tell must leave her time to break
// off a combo against the core and guard.
void DrawSword(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    const int32_t end = BossTime(UNIT, body, LastUpdatedBossRow() == 16 ? 60 : 30);
    BossShowCell(a, UNIT, kPoses[t * 3 / end]);
    a->effectTimer[0] = t + 1;
    a->moveTimer = t + 1;  // how long it has been drawing: the tell a wary fighter reads
    if (a->effectTimer[0] < end) return;
    PlayEffect(BOSS_SOUND_BLAST);
    BossFaceHero(a);
    a->effectX[0] = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f - 64 - ScrollX;
    a->effectY[0] = Hero.y + 64 - 128;
    a->bossCountA = DASHING;
    a->bossCountB = 0;
    BossBeginAttack(a, BOSS_ATTACK);
}

bool PastHer(const Actor* a) {
    if (a->facing == FACING_RIGHT) return a->hitRect.left >= Hero.hitRect.right + DASH_PAST;
    return a->hitRect.right <= Hero.hitRect.left - DASH_PAST;
}

void DashThrough(Actor* a, int32_t body) {
    if (a->bossCountA == DASHING) {
        const float before = a->x;
        BossDash(a, UNIT, kDashSpeed);
        BossShowCell(a, UNIT, kDash);
        // Past her, or stopped by a wall: the cut lingers a few frames more.
        if (PastHer(a) || a->x == before) a->bossCountA = PAST;
    } else {
        BossShowCell(a, UNIT, kPoses[2]);
        a->bossCountB += 1;
    }
    const bool live = a->bossCountA == DASHING || a->bossCountB <= CUT_LINGERS;
    BossPicture(a, UNIT, 0, 128, 128, FX_ALPHA, kCut, a->effectX[0] + ScrollX, a->effectY[0], live);
    if (live && a->bossCountA == PAST) PlayEffect(BOSS_SOUND_SLASH);
    a->effectTimer[0] += 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 50) && a->bossCountA == PAST) BossEndAttack(a);
}

void ThrowWheel(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    BossShowCell(a, UNIT, kThrow);
    const int32_t k = FreeWheel(a);
    if (t == BossTime(UNIT, body, THROW_AT) && k != 0) {
        BossFaceHero(a);
        a->effectTimer[k] = ROLLING;
        a->effectDir[k] = a->facing;
        a->effectX[k] = a->x + 32 * BossSign(a) - kBossSpawn[UNIT].insetL;
        a->effectY[k] = a->y;
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, THROW_END)) BossEndAttack(a);
}

// A wheel rolls 8 pixels a frame, turning back at walls, and bursts on touching her.
void RollWheel(Actor* a, int32_t k) {
    SpriteQuad* q = &a->effect[k];
    const float step = a->effectDir[k] == FACING_RIGHT ? kWheelSpeed : -kWheelSpeed;
    a->effectX[k] += step;
    BossPart(a, UNIT, k, 64, 64, 255, kWheel, FACING_RIGHT, a->effectX[k] + ScrollX, a->effectY[k]);
    if (QuadTouchesSolid(q)) {
        a->effectX[k] -= step;
        a->effectDir[k] = a->effectDir[k] == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT;
        PlaceQuad(q, a->effectX[k] + ScrollX, a->effectY[k]);
    }
    if (QuadOverlapsRect(q, Hero.hitRect)) a->effectTimer[k] = ROLLING + 1;
}

// The flame where a wheel burst: low, then tall, then gone; it hurts her while it burns.
void BurnFlame(Actor* a, int32_t k) {
    const int32_t f = a->effectTimer[k];
    if (f >= FLAME_END) {
        a->effectTimer[k] = 0;
        a->effectOn[k] = 0;
        return;
    }
    const float sx = a->effectX[k] + ScrollX, feet = a->effectY[k] + 64;
    if (f < FLAME_LOW_END) {
        BossPart(a, UNIT, k, 64, 128, FX_ALPHA, kFlameLow, FACING_RIGHT, sx, feet - 128);
        PlayEffect(BOSS_SOUND_BLAST);
    } else {
        BossPart(a, UNIT, k, 64, 192, FX_ALPHA, kFlameHigh, FACING_RIGHT, sx, feet - 192);
    }
    a->effectTimer[k] = f + 1;
    if (Hero.hitTimer == 0 && QuadOverlapsRect(&a->effect[k], Hero.hitRect))
        EnemyHitsHero(&Hero, a, a->effectDir[k]);
}

}  // namespace

void BossBody15(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            Approach(a);
            break;
        case BOSS_WIND_UP:
            DrawSword(a, body);
            break;
        case BOSS_ATTACK:
            DashThrough(a, body);
            break;
        case BOSS_SPECIAL:
            ThrowWheel(a, body);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

void BossParts15(Actor* a) {
    a->bossCountC = (a->bossCountC + WHEEL_SPIN) % 360;
    for (int32_t k = FIRST_WHEEL; k <= LAST_WHEEL; ++k) {
        if (!a->effectTimer[k]) continue;
        a->effectOn[k] = 1;
        if (a->effectTimer[k] == ROLLING) {
            RollWheel(a, k);
        } else {
            BurnFlame(a, k);
        }
    }
}

void BossSpawnParts15(Actor* a) {
    for (int32_t k = FIRST_WHEEL; k <= LAST_WHEEL; ++k) {
        InitQuad(&a->effect[k], 64, 64, 255);
        a->effectTimer[k] = 0;
        a->effectOn[k] = 0;
    }
    a->bossCountC = 0;
}

void BossBlowLanded15(Actor*) {}

void BossDraw15(Actor* a) {
    if (a->life == LIFE_INACTIVE) return;
    DrawBossBodyAndStrike(UNIT, a);
    for (int32_t k = FIRST_WHEEL; k <= LAST_WHEEL; ++k) {
        if (!a->effectTimer[k]) continue;
        if (a->effectTimer[k] == ROLLING) {
            const int32_t turn = a->effectDir[k] == FACING_RIGHT ? a->bossCountC : -a->bossCountC;
            DrawQuadRotated(BossSheet(UNIT), &a->effect[k], static_cast<float>(turn));
        } else {
            DrawQuad(BossSheet(UNIT), &a->effect[k]);
        }
    }
    DrawBossDamage(a);
}
