// Row 11, the masked assassin: walks in 4 pixels a frame (hopping at walls), and within
// 128 pixels winds up for 40 frames, then three quick jabs and a long thrust.
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 11,
    JAB_ALPHA = 200,
};

// The jabs and the thrust, each live for its window of the attack timer.
struct Jab {
    int32_t from, to;  // Normal frames, `to` excluded
    float w, h;
    BossCell picture;
    float backLeft;  // how much further back it sits when facing left
    BossCell pose;
};
const Jab kJabs[4] = {
    {0, 3, 192, 128, {0, 128, 192, 128}, 128, {256, 0, 64, 64}},
    {10, 13, 192, 64, {192, 128, 192, 64}, 128, {320, 0, 64, 64}},
    {20, 23, 192, 128, {0, 128, 192, 128}, 128, {256, 0, 64, 64}},
    {30, 36, 256, 64, {0, 256, 256, 64}, 192, {192, 64, 64, 64}},
};

void Attack(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, {0, 0, 64, 64});
    for (const Jab& j : kJabs) {
        const int32_t from = BossTime(UNIT, body, j.from);
        if (t < from || t >= from + (j.to - j.from)) continue;
        const float x = BossCornerX(a, UNIT) - (a->facing == FACING_LEFT ? j.backLeft : 0);
        BossPicture(a, UNIT, 0, j.w, j.h, JAB_ALPHA, j.picture, x, BossCornerY(a, UNIT), true);
        BossShowCell(a, UNIT, j.pose);
        if (t - from < 2) PlayEffect(BOSS_SOUND_SWING);
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 70)) BossEndAttack(a);
}

}  // namespace

void BossBody11(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            BossApproachStep(a, UNIT, 4, true);
            if (BossHeroWithin(a, 128)) BossBeginAttack(a, BOSS_WIND_UP);
            break;
        case BOSS_WIND_UP:
            BossShowCell(a, UNIT, {192, 0, 64, 64});
            a->effectTimer[0] += 1;
            if (a->effectTimer[0] >= BossTime(UNIT, body, 40)) BossBeginAttack(a, BOSS_ATTACK);
            break;
        case BOSS_ATTACK:
            Attack(a, body);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

void BossDraw11(Actor* a) {
    DrawBossShared(UNIT, a);
}
void BossParts11(Actor*) {}
void BossSpawnParts11(Actor*) {}
void BossBlowLanded11(Actor*) {}
