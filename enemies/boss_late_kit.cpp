// Helpers of the bosses of rows 11-20 (see boss_late_kit.h).
#include "enemies/boss_late_kit.h"

#include "core/grid.h"
#include "enemies/boss_records.h"
#include "enemies/enemies.h"
#include "render/game_textures.h"
#include "render/numbers.h"
#include "render/quad.h"

float BossCornerX(const Actor* a, int32_t unit) {
    // This undoes the left inset that BossBodyFromRect applies.
    return a->hitRect.left - kBossSpawn[unit].insetL;
}

float BossCornerY(const Actor* a, int32_t unit) {
    return a->hitRect.top - kBossSpawn[unit].insetT;
}

void BossWalkOrHop(Actor* a, int32_t unit, float px) {
    // BossWalk returns false when the step was taken back, and that is when the hop is asked for.
    if (!BossWalk(a, unit, px)) a->fall.jumpRequest = 1;
}

void BossApproachStep(Actor* a, int32_t unit, float px, bool hops) {
    BossFaceHero(a);
    if (hops) {
        BossWalkOrHop(a, unit, px);
    } else {
        BossWalk(a, unit, px);
    }
    // These are the same four poses as kBossWalk64.
    static const BossCell kWalk[4] = {{0, 0, 64, 64}, {64, 0, 64, 64}, {0, 0, 64, 64}, {128, 0, 64, 64}};
    // Four poses over 40 frames gives 10 frames per pose.
    BossWalkPoses(a, unit, 40, kWalk, 4);
    // When the boss hops and is in the air, this cell replaces the walk pose that was just chosen.
    if (hops && !a->fall.onGround) BossShowCell(a, unit, {64, 64, 64, 64});
}

void BossPart(Actor* a, int32_t unit, int32_t k, float w, float h, int32_t alpha, BossCell cell, int32_t dir,
              float x, float y) {
    // Unlike BossPicture, the facing is given by the caller, and effectOn and effectDir are left
    // alone.
    SpriteQuad* q = &a->effect[k];
    ResizeQuad(q, w, h, alpha);
    BossCellUV(q, unit, dir, cell.x, cell.y, cell.w, cell.h);
    PlaceQuad(q, x, y);
}

void BossHoldAloft(Actor* a) {
    a->fall.vy = -1;
    a->fall.jumpRequest = 0;
}

TextureSlot* BossSheet(int32_t unit) {
    return &g_BossSheets[kBossSpawn[unit].sheet];
}

void DrawBossBodyAndStrike(int32_t unit, Actor* a) {
    // The body is rebuilt from the hit rectangle so that the parts drawn after it line up with
    // this frame's position.
    BossBodyFromRect(a, unit);
    DrawQuad(BossSheet(unit), &a->body);
    if (a->effectOn[0]) DrawQuad(BossSheet(unit), &a->effect[0]);
}

void DrawBossDamage(const Actor* a) {
    // This is the same condition DrawBossShared uses.
    if (a->hitTimer > 0 && a->life == LIFE_ALIVE)
        DrawDamageNumber(a->lastDamage, a->hitRect.left, a->hitRect.top);
}
