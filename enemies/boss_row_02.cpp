// Row 2: the bandit chief. He crouches, jumps, charges along the ground on landing, grabs
// the heroine, carries her on and throws her with a slash behind him.
#include "core/grid.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "sound/music.h"

namespace {

// Runs row 2's boss: an approach that starts the attack once she is within 352 pixels, then an
// attack staged by bossCountA and the attack timer, where a crouch, a jump, a charge, a grab, a
// throw and a stand follow each other, each threshold a Normal frame count passed through
// BossTime.
enum : int32_t { UNIT = 2 };

const BossCell kCrouch = {192, 0, 64, 64};
const BossCell kCharge = {256, 0, 64, 64};
const BossCell kHold = {320, 0, 64, 64};
const BossCell kThrow = {384, 0, 64, 64};
const BossCell kJump = {64, 64, 64, 64};
const BossCell kGrab = {0, 128, 64, 64};
const BossCell kSlashBehind = {64, 128, 192, 64};

// Places the rectangle at the current x first, so the overlap test sees the position after the
// latest charge step.
bool TouchesHer(Actor* a) {
    BossPlaceRect(a, UNIT);
    return RectsOverlap(a->hitRect, Hero.hitRect);
}

// Picture 0 shows her held at the body quad's first corner; setting the timer to `hold` skips what
// is left of the charge window.
void Grab(Actor* a, int32_t hold) {
    BossPicture(a, UNIT, 0, 64, 64, 200, kGrab, a->body.v[0].x, a->body.v[0].y, true);
    BossWalk(a, UNIT, 16);
    a->effectTimer[0] = hold;
}

// bossCountA: 0 crouching, 1 in the air, 2 charging, 3 holding her.
void Attack(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    const int32_t crouch = BossTime(UNIT, body, 30), holdEnd = BossTime(UNIT, body, 38);
    const int32_t slashEnd = BossTime(UNIT, body, 45), done = BossTime(UNIT, body, 80);
    a->effectTimer[0] = t + 1;
    if (a->bossCountA == 0) {
        BossShowCell(a, UNIT, kCrouch);
        if (t >= crouch) {
            a->fall.jumpRequest = 1;
            a->bossCountA = 1;
            a->effectTimer[0] = crouch - 4;
        }
        return;
    }
    if (a->bossCountA == 1) {
        // In the air the timer waits just short of the charge.
        BossShowCell(a, UNIT, kJump);
        // The timer is pinned at crouch - 4 while airborne, so after landing (Normal crouch 30)
        // the charge runs t = 26 to 29, four frames of up to three 32-pixel steps.
        a->effectTimer[0] = crouch - 4;
        // Requiring jumpRequest 0 keeps the frame the jump was requested, still on the ground,
        // from counting as a landing.
        if (a->fall.onGround && a->fall.vy >= 0 && t == crouch - 4 && a->fall.jumpRequest == 0)
            a->bossCountA = 2;
        return;
    }
    if (a->bossCountA == 2 && t < crouch) {
        BossShowCell(a, UNIT, kCharge);
        for (int step = 0; step < 3; ++step) {
            if (TouchesHer(a)) {
                Grab(a, crouch);
                a->bossCountA = 3;
                return;
            }
            BossWalk(a, UNIT, 32);
        }
        a->effectOn[0] = 0;
        return;
    }
    // A charge that ran out without touching her also reaches this branch, with bossCountA still
    // 2, so the hold shows no grab picture.
    if (t < holdEnd) {
        BossShowCell(a, UNIT, kHold);
        if (a->bossCountA == 3)
            BossPicture(a, UNIT, 0, 64, 64, 200, kGrab, a->body.v[0].x, a->body.v[0].y, true);
        return;
    }
    if (t < slashEnd) {
        BossShowCell(a, UNIT, kThrow);
        if (t < holdEnd + 3) PlayEffect(BOSS_SOUND_SLASH);
        const float x = a->facing == FACING_RIGHT ? a->hitRect.left - 128 : a->hitRect.right - 64;
        BossPicture(a, UNIT, 0, 192, 64, 200, kSlashBehind, x, BossBodyTop(a), true);
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, kBossWalk64[0]);
    if (t >= done) BossEndAttack(a);
}

}  // namespace

void BossBody02(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, body);
        return;
    }
    a->bossCountA = 0;
    BossApproach(a, UNIT, 2, STEP_PLAIN, kBossWalk64, 4, 40);
    if (BossHeroWithin(a, 352)) BossBeginAttack(a, BOSS_ATTACK);
}
