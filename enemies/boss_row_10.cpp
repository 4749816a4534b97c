// Row 10: the general at the mountain's foot. After a pause and a dash he cuts upward over
// his head, rushes the heroine with a long slash, rushes back and slashes twice more.
#include "core/grid.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "sound/music.h"

namespace {

enum : int32_t { UNIT = 10 };

const BossCell kWindUp = {192, 0, 64, 64};
const BossCell kRising = {256, 0, 64, 64};
const BossCell kLevel = {320, 0, 64, 64};
const BossCell kDash = {128, 64, 64, 64};
const BossCell kRush = {192, 64, 64, 64};
const BossCell kArc = {0, 128, 128, 128};
const BossCell kSlashCells[2] = {{128, 128, 384, 64}, {128, 192, 384, 64}};

// Up to twenty 16-pixel steps, towards her until they touch, or away from her (the rush back
// takes all twenty unless a wall stops it).
void Rush(Actor* a, bool towards) {
    const int32_t facing = a->facing;
    if (!towards) a->facing = facing == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT;
    const float herMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
    int steps = 0;
    for (; steps < 20; ++steps) {
        BossPlaceRect(a, UNIT);
        if (towards && RectsOverlap(a->hitRect, Hero.hitRect)) break;
        // A step that would carry it past her ends the rush against her instead.
        const float mid = (a->hitRect.left + a->hitRect.right) * 0.5f;
        if (towards && (herMid - mid) * BossSign(a) < 16) break;
        if (!BossWalk(a, UNIT, 16)) break;
    }
    // With a wall at his back he rushes past her to open the distance on her other side.
    if (!towards && steps < 10) {
        a->facing = facing;
        for (int i = 0; i < 20 && BossWalk(a, UNIT, 16); ++i) {
        }
        a->facing = facing == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT;
        BossPlaceRect(a, UNIT);
        return;
    }
    a->facing = facing;
    BossPlaceRect(a, UNIT);
}

// The level slash sweeps both sides of him, centred on his body: after the rush back it
// guards his retreat rather than reaching across the hall for her.
void Slash(Actor* a, int32_t k) {
    PlayEffect(BOSS_SOUND_SLASH);
    BossShowCell(a, UNIT, kLevel);
    const float mid = (a->hitRect.left + a->hitRect.right) * 0.5f;
    BossPicture(a, UNIT, 0, 384, 64, 200, kSlashCells[k], mid - 192, BossBodyTop(a), true);
}

void Attack(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    const int32_t rushAt = BossTime(UNIT, body, 7), backAt = BossTime(UNIT, body, 15);
    const int32_t third = BossTime(UNIT, body, 30), thirdEnd = BossTime(UNIT, body, 40);
    if (t == 0) {
        BossShowCell(a, UNIT, kDash);
        BossDash(a, UNIT, 64);
    }
    if (t < rushAt) {
        PlayEffect(BOSS_SOUND_SLASH);
        BossShowCell(a, UNIT, kRising);
        const float mid = (a->hitRect.left + a->hitRect.right) * 0.5f;
        BossPicture(a, UNIT, 0, 128, 128, 200, kArc, mid - 64, BossBodyTop(a) - 64, true);
        return;
    }
    if (t == rushAt) {
        BossShowCell(a, UNIT, kRush);
        Rush(a, true);
    }
    if (t < backAt) {
        Slash(a, 0);
        return;
    }
    if (t == backAt) {
        BossShowCell(a, UNIT, kRush);
        Rush(a, false);
        a->effectOn[0] = 0;
        return;
    }
    if (t < third) {
        Slash(a, 1);
        return;
    }
    if (t < thirdEnd) {
        Slash(a, 0);
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, kBossWalk64[0]);
    if (t >= BossTime(UNIT, body, 80)) BossEndAttack(a);
}

}  // namespace

void BossBody10(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, body);
        return;
    }
    if (a->state == BOSS_WIND_UP) {
        BossShowCell(a, UNIT, kWindUp);
        a->moveTimer += 1;
        if (a->moveTimer >= BossTime(UNIT, body, 30)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    BossApproach(a, UNIT, 4, STEP_PLAIN, kBossWalk64, 4, 40);
    if (BossHeroWithin(a, 160)) {
        a->moveTimer = 0;
        a->state = BOSS_WIND_UP;
    }
}
