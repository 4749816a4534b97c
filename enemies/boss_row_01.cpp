// Row 1: the great ape. From far off it coils, leaps at the heroine flying forward, slams
// the ground at the top of the leap and holds after landing. Its blows cannot be parried.
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

namespace {

enum : int32_t { UNIT = 1 };

const BossCell kWalk[2] = {{64, 0, 64, 64}, {128, 0, 64, 64}};
const BossCell kCoil = {192, 0, 64, 64};
const BossCell kLeap = {256, 0, 64, 64};
const BossCell kSlam = {320, 0, 64, 64};
const BossCell kHold = {384, 0, 64, 64};
const BossCell kShockRing = {0, 128, 448, 192};

void Attack(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    const int32_t leap = BossTime(UNIT, body, 40), done = BossTime(UNIT, body, 120);
    a->effectTimer[0] = t + 1;
    if (t < leap) {
        BossShowCell(a, UNIT, kCoil);
        return;
    }
    if (t == leap) {
        a->fall.jumpRequest = 1;
        a->bossCountA = 1;  // in the leap until it lands
        BossShowCell(a, UNIT, kLeap);
        return;
    }
    const float vy = a->fall.vy;
    if (a->bossCountA && !a->fall.onGround) {
        if (vy <= -5) {
            BossShowCell(a, UNIT, kLeap);
            BossWalk(a, UNIT, 8);
            a->effectOn[0] = 0;
        } else if (vy < 5) {
            BossShowCell(a, UNIT, kSlam);
            BossPicture(a, UNIT, 0, 448, 192, 200, kShockRing, a->hitRect.left - 124, a->hitRect.top, true);
        } else {
            BossShowCell(a, UNIT, kLeap);
            a->effectOn[0] = 0;
        }
        return;
    }
    a->bossCountA = 0;
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, kHold);
    if (t >= done) BossEndAttack(a);
}

}  // namespace

void BossBody01(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, body);
        return;
    }
    a->bossCountA = 0;
    BossApproach(a, UNIT, 2, STEP_PLAIN, kWalk, 2, 20);
    if (BossHeroWithin(a, 352)) BossBeginAttack(a, BOSS_ATTACK);
}
