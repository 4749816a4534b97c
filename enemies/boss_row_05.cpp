// Row 5: the spear general. He closes in fast, winds up (jumping when the heroine stands
// higher) and thrusts twice with the long reach of his spear.
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

namespace {

enum : int32_t { UNIT = 5 };

const BossCell kWindUp = {192, 0, 64, 64};
const BossCell kThrustPoses[2] = {{256, 0, 64, 64}, {320, 0, 64, 64}};
const BossCell kThrustCells[2] = {{0, 128, 384, 64}, {0, 192, 384, 64}};

// The two thrusts: (from, to) on the attack timer and their sounds.
struct Thrust {
    int32_t from, to, sound;
};
const Thrust kThrusts[2] = {{10, 15, BOSS_SOUND_THRUST}, {30, 35, BOSS_SOUND_SWING}};

void Attack(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    for (int k = 0; k < 2; ++k) {
        const int32_t from = BossTime(UNIT, body, kThrusts[k].from),
                      to = BossTime(UNIT, body, kThrusts[k].to);
        if (t < from || t >= to) continue;
        if (t == from) PlayEffect(kThrusts[k].sound);
        BossShowCell(a, UNIT, kThrustPoses[k]);
        const float x = a->facing == FACING_RIGHT ? a->hitRect.left - 64 : a->hitRect.left - 320;
        BossPicture(a, UNIT, 0, 384, 64, 200, kThrustCells[k], x, BossBodyTop(a), true);
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, kWindUp);
    if (t >= BossTime(UNIT, body, 50)) BossEndAttack(a);
}

}  // namespace

void BossBody05(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, body);
        return;
    }
    if (a->state == BOSS_WIND_UP) {
        BossShowCell(a, UNIT, kWindUp);
        if (a->moveTimer == 0 && BossHeroHigher(a)) a->fall.jumpRequest = 1;
        a->moveTimer += 1;
        if (a->moveTimer >= BossTime(UNIT, body, 20)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    BossApproach(a, UNIT, 4, STEP_PLAIN, kBossWalk64, 4, 40);
    if (BossHeroWithin(a, 280)) {
        a->moveTimer = 0;
        a->state = BOSS_WIND_UP;
    }
}
