// Row 13, the thunder oni: runs in 6 pixels a frame; within 160 pixels it crouches, leaps at
// the heroine slashing on the way up, and calls a pillar of lightning where it lands.
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 13,
    FX_ALPHA = 100,
    LEAP_ASKED = 0,  // bossCountA during the attack: the jump is asked for
    LEAP_AIR = 1,
    LEAP_LANDED = 2,  // the attack timer counts from the landing
};

const BossCell kCrouch = {192, 0, 64, 64}, kRising = {256, 0, 64, 64}, kLanding = {320, 0, 64, 64},
               kFalling = {64, 64, 64, 64};

void Crouch(Actor* a, int32_t body) {
    BossShowCell(a, UNIT, kCrouch);
    a->effectTimer[0] += 1;
    if (a->effectTimer[0] < BossTime(UNIT, body, 30)) return;
    // A higher heroine draws the full leap; on the level it is a short hop.
    a->fall.jumpSpeed = BossHeroHigher(a) ? -20.0f : -8.0f;
    a->fall.jumpRequest = 1;
    a->bossCountA = LEAP_ASKED;
    BossBeginAttack(a, BOSS_ATTACK);
}

void InTheAir(Actor* a) {
    BossFaceHero(a);
    BossDash(a, UNIT, 8);
    const bool rising = a->fall.vy <= 0;
    BossShowCell(a, UNIT, rising ? kRising : kFalling);
    if (rising) {
        const float x = BossCornerX(a, UNIT) - (a->facing == FACING_LEFT ? 128 : 0);
        BossPicture(a, UNIT, 0, 192, 64, FX_ALPHA, {0, 128, 192, 64}, x, BossCornerY(a, UNIT), true);
        PlayEffect(BOSS_SOUND_SLASH);
    }
}

void Leap(Actor* a, int32_t body) {
    a->effectOn[0] = 0;
    if (a->bossCountA == LEAP_ASKED) {
        BossShowCell(a, UNIT, kCrouch);
        a->fall.jumpRequest = 1;
        // Off the ground, or held down by a ceiling for a few frames: the flight begins.
        if (!a->fall.onGround || ++a->effectTimer[0] > 3) a->bossCountA = LEAP_AIR;
        return;
    }
    if (a->bossCountA == LEAP_AIR) {
        if (!a->fall.onGround) {
            InTheAir(a);
            return;
        }
        a->bossCountA = LEAP_LANDED;
        a->effectTimer[0] = 0;
    }
    const int32_t t = a->effectTimer[0];
    const int32_t from = BossTime(UNIT, body, 10);
    BossShowCell(a, UNIT, kLanding);
    if (t >= from && t < from + 10) {
        BossPicture(a, UNIT, 0, 256, 320, FX_ALPHA, {0, 192, 256, 320}, a->hitRect.left - 96, a->y - 256,
                    true);
        if (t < from + 5) PlayEffect(BOSS_SOUND_SLASH);
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 60)) BossEndAttack(a);
}

}  // namespace

void BossBody13(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            BossApproachStep(a, UNIT, 6, false);
            if (BossHeroWithin(a, 160)) BossBeginAttack(a, BOSS_WIND_UP);
            break;
        case BOSS_WIND_UP:
            Crouch(a, body);
            break;
        case BOSS_ATTACK:
            Leap(a, body);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

void BossDraw13(Actor* a) {
    DrawBossShared(UNIT, a);
}
void BossParts13(Actor*) {}
void BossSpawnParts13(Actor*) {}
void BossBlowLanded13(Actor*) {}
