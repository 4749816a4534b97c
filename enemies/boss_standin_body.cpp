// The plain pattern that stands in for a row whose own pattern is not written yet: walk up,
// wind up and strike once with effect[0] at its front, on the shared machine.
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "sound/music.h"

void StandInBossBody(int32_t unit, Actor* a, int32_t body) {
    if (BossSharedStates(a, unit, body)) return;
    const BossSpawnSpec& s = kBossSpawn[unit];
    const BossCell stand = kBossPoses[unit].stand;
    const int16_t w = stand.w;
    if (a->state != BOSS_ATTACK) {
        const BossCell walk[4] = {
            stand, {w, 0, w, stand.h}, stand, {static_cast<int16_t>(2 * w), 0, w, stand.h}};
        BossFaceHero(a);
        BossWalk(a, unit, 2);
        BossWalkPoses(a, unit, 40, walk, 4);
        if (BossHeroWithin(a, 128)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    const int32_t t = a->effectTimer[0];
    const int32_t strike = BossTime(unit, body, 30), done = BossTime(unit, body, 70);
    const bool right = a->facing == FACING_RIGHT;
    if (t < strike) {
        BossShowCell(a, unit, {static_cast<int16_t>(3 * w), 0, w, stand.h});
    } else if (t < strike + 6) {
        if (t == strike) PlayEffect(BOSS_SOUND_SLASH);
        const float x = right ? a->hitRect.right - 16 : a->hitRect.left - s.effW + 16;
        BossPicture(a, unit, 0, s.effW, s.effH, 155, {0, static_cast<int16_t>(2 * w), 192, 64}, x,
                    a->hitRect.bottom - s.effH, true);
    } else {
        a->effectOn[0] = 0;
    }
    if (t >= done) {
        BossEndAttack(a);
        return;
    }
    a->effectTimer[0] = t + 1;
}
