// Row 7: the archer. She keeps walking without ever stepping into the heroine, draws her bow
// when her approach clock runs out, leaps and looses four bolts along her facing. A sword
// cannot parry a bolt.
#include "core/map_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

enum : int32_t { UNIT = 7, BOLT_SPEED = 16 };

const BossCell kNock = {192, 0, 64, 64};
const BossCell kDraw = {256, 0, 64, 64};
const BossCell kFullDraw = {320, 0, 64, 64};
const BossCell kLeap = {64, 64, 64, 64};
const BossCell kBolt = {0, 128, 256, 32};

// Bolt k is re-armed during frames [5 + 20k, 10 + 20k) of the leap's timer.
void Bolts(Actor* a, int32_t body, int32_t t) {
    for (int k = 0; k < 4; ++k) {
        const int32_t from = BossTime(UNIT, body, 5 + 20 * k), to = BossTime(UNIT, body, 10 + 20 * k);
        if (t >= from && t < to) {
            PlayEffect(BOSS_SOUND_SLASH);
            const float start = a->facing == FACING_RIGHT ? a->x - 320 : a->x;
            a->effectX[k] = start;
            a->effectY[k] = a->y + 16;
            a->effectDir[k] = a->facing;
            a->effectOn[k] = 1;
        } else if (a->effectOn[k]) {
            a->effectX[k] += a->effectDir[k] == FACING_RIGHT ? BOLT_SPEED : -BOLT_SPEED;
        }
        if (!a->effectOn[k]) continue;
        SpriteQuad* q = &a->effect[k];
        ResizeQuad(q, 256, 32, 200);
        BossCellUV(q, UNIT, a->effectDir[k], kBolt.x, kBolt.y, kBolt.w, kBolt.h);
        const float sx = a->effectX[k] + ScrollX;
        PlaceQuad(q, sx, a->effectY[k]);
        if (sx > 640 || sx + 256 < 0) {
            a->effectOn[k] = 0;
            continue;
        }
        if (k > 0) BossHarmWith(a, q);  // effect[0] is tested by the shared frame
    }
}

void Shoot(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    if (t == 0) a->fall.jumpRequest = 1;
    BossShowCell(a, UNIT, a->fall.onGround && t > 2 ? kFullDraw : kLeap);
    Bolts(a, body, t);
    if (t >= BossTime(UNIT, body, 80)) {
        // Done: bolts still in flight fly on while she walks again.
        a->effectTimer[0] = 1;
        a->state = BOSS_APPROACH;
    }
}

}  // namespace

void BossBody07(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Shoot(a, body);
        return;
    }
    if (a->state == BOSS_WIND_UP) {
        const int32_t t = a->moveTimer;
        a->moveTimer = t + 1;
        BossShowCell(
            a, UNIT,
            t < BossTime(UNIT, body, 40) ? kNock : (t < BossTime(UNIT, body, 50) ? kDraw : kFullDraw));
        if (t >= BossTime(UNIT, body, 60)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    // Any bolt still in flight keeps flying while she walks.
    Bolts(a, body, -1);
    BossApproach(a, UNIT, 2, STEP_NEVER_INTO_HER, kBossWalk64, 4, 40);
    a->bossCountA += 1;  // the approach clock
    if (a->bossCountA > BossTime(UNIT, body, 160)) {
        a->bossCountA = 0;
        a->moveTimer = 0;
        a->state = BOSS_WIND_UP;
    }
}

void BossDraw07(Actor* a) {
    DrawBossShared(UNIT, a);
    if (a->life == LIFE_INACTIVE) return;
    TextureSlot* sheet = &g_BossSheets[kBossSpawn[UNIT].sheet];
    for (int k = 1; k < 4; ++k)
        if (a->effectOn[k]) DrawQuad(sheet, &a->effect[k]);
}
