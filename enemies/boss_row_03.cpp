// Rows 3 and 9: the ninja master. A pause, a short dash and a flickering slash; in the
// second fight (row 9) he pauses less and follows the slash with a leaping spin.
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

namespace {

// Drives the ninja master through one routine, RunNinja, fed by row 3's or row 9's pattern: an
// approach at 4 pixels a frame, a pause in state 1 counted on moveTimer once she is within 128
// pixels, then an attack timed on effectTimer[0]. The attack dashes 16 pixels on its first frame
// and slashes; where the pattern has a jump frame it also leaps and spins, before standing until
// its end.
const BossCell kPause = {192, 0, 64, 64};
const BossCell kSlashPoses[2] = {{256, 0, 64, 64}, {320, 0, 64, 64}};
const BossCell kSlashCells[2] = {{0, 128, 192, 64}, {192, 128, 192, 64}};
const BossCell kJump = {64, 64, 64, 64};
const BossCell kDash = {128, 64, 64, 64};
const BossCell kSpinPose = {192, 64, 64, 64};
const BossCell kSpin = {0, 192, 256, 192};

// The two fights' numbers (Normal frames; the attack timer starts after the pause).
struct NinjaPattern {
    int32_t unit;
    int32_t pause;
    int32_t slashFrom, slashTo;
    int32_t jumpAt;  // NO_FRAME: no spin
    int32_t spinFrom, spinTo;
    int32_t done;
};
// jumpAt -1 turns off both the jump and the spin, so row 3's attack is the dash, the slash over
// Normal frames 5 to 19, then the stand until 40.
const NinjaPattern kRow3 = {3, 30, 5, 20, -1, 0, 0, 40};
const NinjaPattern kRow9 = {9, 20, 5, 20, 15, 20, 60, 80};

void Slash(Actor* a, int32_t unit, int32_t t) {
    // With three frames per cell, t = 5 shows cell 1, t = 6 to 8 cell 0 and t = 9 to 11 cell 1
    // again.
    const int32_t cell = (t / 3) % 2;  // the slash flickers between its two cells
    BossShowCell(a, unit, kSlashPoses[cell]);
    PlayEffect(BOSS_SOUND_THRUST);
    BossPicture(a, unit, 0, 192, 64, 200, kSlashCells[cell], BossFrontX(a, 192, -8), BossBodyTop(a), true);
}

void Attack(Actor* a, const NinjaPattern& p, int32_t body) {
    const int32_t u = p.unit;
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    if (t == 0) {
        BossShowCell(a, u, kDash);
        BossDash(a, u, 16);
        return;
    }
    // Row 9 jumps at Normal frame 15, inside its slash window, so the slash goes on in the air
    // until the spin takes over at 20.
    if (p.jumpAt >= 0 && t == BossTime(u, body, p.jumpAt)) a->fall.jumpRequest = 1;
    if (t >= BossTime(u, body, p.slashFrom) && t < BossTime(u, body, p.slashTo)) {
        Slash(a, u, t);
        return;
    }
    a->effectOn[0] = 0;
    if (p.jumpAt >= 0 && t >= BossTime(u, body, p.spinFrom) && t < BossTime(u, body, p.spinTo)) {
        if (t == BossTime(u, body, p.spinFrom)) PlayEffect(BOSS_SOUND_THRUST);
        BossShowCell(a, u, kSpinPose);
        const float mid = (a->hitRect.left + a->hitRect.right) * 0.5f;
        // The spin is centred on the rectangle's middle: 256 wide, it starts 128 to the left of
        // it.
        BossPicture(a, u, 0, 256, 192, 200, kSpin, mid - 128, a->hitRect.bottom - 160, true);
        return;
    }
    BossShowCell(a, u, a->fall.onGround ? kBossWalk64[0] : kJump);
    if (t >= BossTime(u, body, p.done)) BossEndAttack(a);
}

void RunNinja(Actor* a, const NinjaPattern& p, int32_t body) {
    const int32_t u = p.unit;
    if (BossSharedStates(a, u, body)) return;
    if (a->state == BOSS_ATTACK) {
        Attack(a, p, body);
        return;
    }
    if (a->state == BOSS_WIND_UP) {
        BossShowCell(a, u, kPause);
        a->moveTimer += 1;
        if (a->moveTimer >= BossTime(u, body, p.pause)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    BossApproach(a, u, 4, STEP_PLAIN, kBossWalk64, 4, 40);
    if (BossHeroWithin(a, 128)) {
        a->moveTimer = 0;
        a->state = BOSS_WIND_UP;
    }
}

}  // namespace

void BossBody03(Actor* a, int32_t body) {
    RunNinja(a, kRow3, body);
}

void BossBody09(Actor* a, int32_t body) {
    RunNinja(a, kRow9, body);
}
