// Row 19, the court sorcerer: within 256 pixels a short wind-up, a long sword strike, then
// two pillars of light rise on either side of the heroine. It is drawn by row 14's drawing.
#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 19,
    STRIKE_ALPHA = 155,
    PILLAR_ALPHA = 200,
    PILLAR_BASE_FRAMES = 30,  // effectTimer[k] - 1 below this: the base, harmless
    PILLAR_FRAMES = 60,       // then the column, harmful, until this
    PILLARS_AT = 15,
};

const BossCell kWindUp = {192, 0, 64, 64}, kStrike = {256, 0, 64, 64}, kSummon = {320, 0, 64, 64},
               kBase = {256, 128, 64, 64}, kColumn = {320, 128, 64, 320};
// Screen x of the two pillars: one either side of the heroine at screen x 300.
const float kPillarX[2] = {236, 364};
const float kSwordReach = 100;  // the strike reaches 128 pixels beyond its body's front

void Strike(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, t < PILLARS_AT ? kStrike : kSummon);
    if (t < 5) {
        const float x = BossCornerX(a, UNIT) - (a->facing == FACING_LEFT ? 128 : 64);
        BossPicture(a, UNIT, 0, 256, 64, STRIKE_ALPHA, {0, 128, 256, 64}, x, BossCornerY(a, UNIT), true);
        PlayEffect(BOSS_SOUND_SLASH);
    }
    if (t == PILLARS_AT) {
        PlayEffect(BOSS_SOUND_BLAST);
        for (int32_t i = 0; i < 2; ++i) {
            const int32_t k = i + 1;
            a->effectX[k] = kPillarX[i] - ScrollX;
            a->effectY[k] = a->y;
            a->effectTimer[k] = 1;
        }
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 120)) BossEndAttack(a);
}

}  // namespace

void BossBody19(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            BossApproachStep(a, UNIT, 4, false);
            if (BossHeroWithin(a, 256)) BossBeginAttack(a, BOSS_WIND_UP);
            break;
        case BOSS_WIND_UP:
            BossShowCell(a, UNIT, kWindUp);
            // It closes in while it forms the seal when she stands beyond its sword's reach.
            if (!BossHeroWithin(a, kSwordReach)) {
                BossFaceHero(a);
                BossWalk(a, UNIT, 4);
            }
            a->effectTimer[0] += 1;
            if (a->effectTimer[0] >= BossTime(UNIT, body, 15)) BossBeginAttack(a, BOSS_ATTACK);
            break;
        case BOSS_ATTACK:
            Strike(a, body);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

// Each pillar shows its base, then its column reaching 256 pixels above the boss's height;
// only the column hurts.
void BossParts19(Actor* a) {
    for (int32_t k = 1; k <= 2; ++k) {
        if (!a->effectTimer[k]) continue;
        const int32_t t = a->effectTimer[k] - 1;
        const float sx = a->effectX[k] + ScrollX;
        if (t >= PILLAR_FRAMES) {
            a->effectTimer[k] = 0;
            a->effectOn[k] = 0;
            continue;
        }
        a->effectTimer[k] += 1;
        a->effectOn[k] = 1;
        if (t < PILLAR_BASE_FRAMES) {
            BossPart(a, UNIT, k, 64, 64, PILLAR_ALPHA, kBase, FACING_RIGHT, sx, a->effectY[k]);
            continue;
        }
        BossPart(a, UNIT, k, 64, 320, PILLAR_ALPHA, kColumn, FACING_RIGHT, sx, a->effectY[k] - 256);
        if (Hero.hitTimer == 0 && QuadOverlapsRect(&a->effect[k], Hero.hitRect))
            EnemyHitsHero(&Hero, a, a->facing);
    }
}

void BossSpawnParts19(Actor* a) {
    BossSpawnParts14(a);
}

void BossBlowLanded19(Actor*) {}

void BossDraw19(Actor* a) {
    DrawBoss14Parts(UNIT, a);
}
