// Row 18, the lord of the dead: walks in (hopping at walls) and within 128 pixels winds up,
// charges and cuts twice; between times it throws fans of soul-fire bombs.
#include "core/map_state.h"
#include "enemies/boss_bombs.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 18,
    FX_ALPHA = 200,
    THROW_AFTER = 120,  // frames of the throw clock before the next throw
    CHARGE_LIMIT = 60,  // a charge that never reaches her stops after this many frames
    CHARGING = 0,       // bossCountA during the dash strike
    CUTTING = 1,
};

const BossCell kWindUp = {192, 0, 64, 64}, kCharge = {256, 0, 64, 64}, kSlashPoseA = {320, 0, 64, 64},
               kSlashPoseB = {128, 64, 64, 64}, kThrow = {192, 64, 64, 64};
const BossCell kSlashA = {0, 128, 192, 64}, kSlashB = {192, 128, 192, 64};
const BossCell kBomb = {384, 128, 32, 32}, kBlast = {448, 128, 64, 64};

void Approach(Actor* a, int32_t body) {
    BossApproachStep(a, UNIT, 4, true);
    if (BossRow18.throwClock > BossTime(UNIT, body, THROW_AFTER) && BossRow18.canThrow) {
        BossBeginAttack(a, BOSS_SPECIAL);
    } else if (BossHeroWithin(a, 128)) {
        BossBeginAttack(a, BOSS_WIND_UP);
    }
}

// A slash in front of it; the second one reaches 64 pixels further.
void Slash(Actor* a, float reach, BossCell picture, BossCell pose) {
    const float x = BossCornerX(a, UNIT) + (a->facing == FACING_RIGHT ? reach : -128 - reach);
    BossPicture(a, UNIT, 0, 192, 64, FX_ALPHA, picture, x, BossCornerY(a, UNIT), true);
    BossShowCell(a, UNIT, pose);
}

void DashStrike(Actor* a, int32_t body) {
    a->effectOn[0] = 0;
    if (a->bossCountA == CHARGING) {
        const float before = a->x;
        BossDash(a, UNIT, 32);
        BossShowCell(a, UNIT, kCharge);
        a->effectTimer[0] += 1;
        if (BossHeroWithin(a, 64) || a->x == before || a->effectTimer[0] > CHARGE_LIMIT) {
            a->bossCountA = CUTTING;
            a->effectTimer[0] = 0;
        }
        return;
    }
    const int32_t t = a->effectTimer[0];
    if (t < 10) {
        Slash(a, 0, kSlashA, kSlashPoseA);
        if (t < 2) PlayEffect(BOSS_SOUND_SWING);
    } else if (t < 20) {
        if (t == 10) BossDash(a, UNIT, -32);
        Slash(a, 64, kSlashB, kSlashPoseB);
        if (t < 12) PlayEffect(BOSS_SOUND_SWING);
    } else {
        BossShowCell(a, UNIT, kBossPoses[UNIT].stand);
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 60)) BossEndAttack(a);
}

}  // namespace

void BossBody18(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            Approach(a, body);
            break;
        case BOSS_WIND_UP:
            BossShowCell(a, UNIT, kWindUp);
            a->effectTimer[0] += 1;
            if (a->effectTimer[0] < BossTime(UNIT, body, 40)) break;
            BossFaceHero(a);
            a->bossCountA = CHARGING;
            BossBeginAttack(a, BOSS_ATTACK);
            break;
        case BOSS_ATTACK:
            DashStrike(a, body);
            break;
        case BOSS_SPECIAL:
            RunBombThrow(a, &BossRow18, UNIT, body, kThrow);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

void BossParts18(Actor*) {
    RunBombs(&BossRow18, UNIT, EnemyBodyOfGameLevel());
}

void BossSpawnParts18(Actor*) {
    ResetBombs(&BossRow18);
}

void BossBlowLanded18(Actor*) {}

void BossDraw18(Actor* a) {
    if (a->life == LIFE_INACTIVE) return;
    DrawBossBodyAndStrike(UNIT, a);
    DrawBombs(&BossRow18, UNIT, kBomb, kBlast);
    DrawBossDamage(a);
}
