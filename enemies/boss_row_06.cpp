// Row 6: the kunoichi. She keeps her distance, backing off from the heroine's blows (facing
// right) or from her jumps (facing left), then dashes in with two sweeps of her chain.
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "sound/music.h"

namespace {

enum : int32_t { UNIT = 6 };

const BossCell kBackOff = {192, 0, 64, 64};
const BossCell kDash = {256, 0, 64, 64};
const BossCell kSweepPoses[2] = {{320, 0, 64, 64}, {384, 0, 64, 64}};
const BossCell kSweepCells[2] = {{0, 128, 320, 64}, {0, 192, 320, 64}};

void Attack(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    if (t == 0) BossDash(a, UNIT, 32);
    const int32_t windows[3] = {BossTime(UNIT, body, 25), BossTime(UNIT, body, 35), BossTime(UNIT, body, 45)};
    for (int k = 0; k < 2; ++k) {
        if (t < windows[k] || t >= windows[k + 1]) continue;
        if (t == windows[k]) PlayEffect(BOSS_SOUND_SLASH);
        BossShowCell(a, UNIT, kSweepPoses[k]);
        BossPicture(a, UNIT, 0, 320, 64, 200, kSweepCells[k], BossFrontX(a, 320, -24), BossBodyTop(a), true);
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, t < windows[0] ? kDash : kBossWalk64[0]);
    if (t >= BossTime(UNIT, body, 100)) BossEndAttack(a);
}

// Facing right she backs off while the heroine's attack is live, facing left while the
// heroine is in the air.
bool BacksOff(const Actor* a) {
    if (a->facing == FACING_RIGHT) return Hero.effectOn[0] != 0;
    return Hero.fall.onGround == 0;
}

}  // namespace

void BossBody06(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, body);
        return;
    }
    BossFaceHero(a);
    if (BacksOff(a)) {
        BossShowCell(a, UNIT, kBackOff);
        const int32_t facing = a->facing;
        a->facing = facing == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT;
        BossWalk(a, UNIT, 2);
        a->facing = facing;
        return;
    }
    BossApproach(a, UNIT, 2, STEP_NEVER_INTO_HER, kBossWalk64, 4, 40);
    if (BossHeroWithin(a, 128)) BossBeginAttack(a, BOSS_ATTACK);
}
