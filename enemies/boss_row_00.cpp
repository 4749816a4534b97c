// Row 0: the mountain oni. A slow walker that hops as it winds up its club and brings it
// down in one slash; on ExcitedHard it skips the pause and swings a wider slash.
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "sound/music.h"

namespace {

enum : int32_t { UNIT = 0 };

const BossCell kStand = {0, 0, 128, 128};
const BossCell kWalk[4] = {kStand, {128, 0, 128, 128}, kStand, {256, 0, 128, 128}};
const BossCell kWindUp = {384, 0, 128, 128};
const BossCell kRecovery = {0, 128, 128, 128};
const BossCell kStrike = {128, 128, 128, 128};
const BossCell kSlash = {384, 256, 128, 128};      // the Normal and Easy slash
const BossCell kWideSlash = {256, 128, 192, 128};  // u 0.5-0.875, v 0.25-0.5

// One attack's frames: wind-up until strike, the slash until strikeEnd, recovery until end.
struct OniTimeline {
    int32_t strike, strikeEnd, end;
    float slashW;
};

OniTimeline TimelineOf(const Actor* a, int32_t body) {
    const bool right = a->facing == FACING_RIGHT;
    switch (body) {
        case BODY_EASY:
            return {60, 65, right ? 120 : 100, 128};
        case BODY_EXCITED:
            return {15, right ? 25 : 20, 50, 192};
        default:
            return {40, 45, 70, 128};
    }
}

void Approach(Actor* a, int32_t body) {
    BossFaceHero(a);
    BossWalk(a, UNIT, 2);
    BossWalkPoses(a, UNIT, 40, kWalk, 4);
    if (body == BODY_EXCITED) {
        // Straight from the walk into the attack once she is near.
        if (BossHeroWithin(a, 128)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    if (a->state == BOSS_APPROACH) {
        if (BossHeroWithin(a, 96)) {
            a->moveTimer = 0;
            a->state = BOSS_WIND_UP;
        }
    } else if (BossHeroWithin(a, 96)) {
        BossBeginAttack(a, BOSS_ATTACK);
    } else if (BossHeroWithin(a, 256)) {
        a->state = BOSS_APPROACH;
    }
}

void Attack(Actor* a, int32_t body) {
    const OniTimeline tl = TimelineOf(a, body);
    const int32_t t = a->effectTimer[0];
    if (t >= tl.end) {
        BossEndAttack(a);
        return;
    }
    if (t < tl.strike) {
        a->fall.jumpRequest = 1;  // its little hop: jumpSpeed -1
        BossShowCell(a, UNIT, kWindUp);
        a->effectOn[0] = 0;
    } else if (t < tl.strikeEnd) {
        if (t == tl.strike) PlayEffect(BOSS_SOUND_SLASH);
        BossShowCell(a, UNIT, kStrike);
        const bool right = a->facing == FACING_RIGHT;
        const float x = right ? a->hitRect.left : a->hitRect.right - 160 - (tl.slashW - 128);
        BossPicture(a, UNIT, 0, tl.slashW, 128, 155, tl.slashW > 128 ? kWideSlash : kSlash, x,
                    a->hitRect.top - 24, true);
    } else {
        BossShowCell(a, UNIT, kRecovery);
        a->effectOn[0] = 0;
    }
    a->effectTimer[0] = t + 1;
}

}  // namespace

void BossBody00(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, body);
    } else {
        Approach(a, body);
    }
}
