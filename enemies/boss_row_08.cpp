// Row 8: the warrior monk of the bridge. A back-step and two sweeps of his glaive close by,
// and every 300 frames a prayer that rains fire: ten drops fall from above the screen and
// burst into flames where they land.
#include <cstdlib>

#include "core/dice.h"
#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_records.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "platform/system.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

// RAIN_COOLDOWN is counted down once a frame by BossParts08. Each drop shows each of its two burst
// cells for BURST_POSE_FRAMES frames, then its flame for FLAME_FRAMES frames.
enum : int32_t {
    UNIT = 8,
    RAIN_COOLDOWN = 300,
    DROPS = 10,
    DROP_SPEED = 16,
    BURST_POSE_FRAMES = 5,
    FLAME_FRAMES = 10,
};

const BossCell kWindUp = {192, 0, 64, 64};
const BossCell kStrikePoses[2] = {{256, 0, 64, 64}, {320, 0, 64, 64}};
const BossCell kBackStep = {128, 64, 64, 64};
const BossCell kPrayer = {192, 64, 64, 64};
const BossCell kStrikeLow = {0, 128, 192, 128};
const BossCell kStrikeHigh = {192, 128, 192, 192};
const BossCell kMarker = {384, 128, 64, 64};
const BossCell kDrop = {448, 128, 64, 64};
const BossCell kBursts[2] = {{384, 192, 64, 64}, {448, 192, 64, 64}};
const BossCell kFlame = {384, 256, 64, 256};

void Strikes(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    // The back-step flips his facing so that BossDash carries him away from the way he faces, then
    // restores it before the strikes are placed.
    if (t == 0) {
        // The back-step before the strikes.
        const int32_t facing = a->facing;
        a->facing = facing == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT;
        BossDash(a, UNIT, 32);
        a->facing = facing;
        BossShowCell(a, UNIT, kBackStep);
    }
    // With len 5 and second 10, the low strike is live on frames 0 to 4 and the high one on 10 to
    // 14. Between and after them the wind-up pose shows with no live picture, and the attack ends
    // at 50.
    const int32_t len = BossTime(UNIT, body, 5), second = BossTime(UNIT, body, 10);
    const bool right = a->facing == FACING_RIGHT;
    if (t < len) {
        PlayEffect(BOSS_SOUND_SWING);
        BossShowCell(a, UNIT, kStrikePoses[0]);
        // Facing left, the 192-wide picture is moved 162 pixels left of his hit rect so it reaches
        // out in front of him.
        const float x = right ? a->hitRect.left : a->hitRect.left - 162;
        BossPicture(a, UNIT, 0, 192, 128, 200, kStrikeLow, x, a->hitRect.top - 64, true);
        return;
    }
    if (t >= second && t < second + len) {
        PlayEffect(BOSS_SOUND_SWING);
        BossShowCell(a, UNIT, kStrikePoses[1]);
        const float x = right ? a->hitRect.left : a->hitRect.left - 162;
        BossPicture(a, UNIT, 0, 192, 192, 200, kStrikeHigh, x, a->hitRect.top - 128, true);
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, kWindUp);
    if (t >= BossTime(UNIT, body, 50)) BossEndAttack(a);
}

// The prayer: the marker over its place at 15, then one drop set every third frame from 20.
void Prayer(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    BossShowCell(a, UNIT, kPrayer);
    // The marker's last argument is false, so it is shown without being live. These windows use
    // raw frame numbers, while the prayer's end goes through BossTime.
    if (t >= 15 && t < 50) {
        BossPicture(a, UNIT, 1, 64, 64, 200, kMarker, a->body.v[0].x, BossBodyTop(a) - 64, false);
    }
    // Frames 20, 23 and so on up to 47 give k from 0 to 9, one drop for each of the ten.
    if (t >= 20 && t < 50 && (t - 20) % 3 == 0) {
        const int32_t k = (t - 20) / 3;
        SparkPart& d = BossRow8.sparks[k];
        // bossCountB ticks every frame, so adding it to the dice roll varies the column; the
        // modulo keeps it within the 640-pixel screen before it is turned into world x.
        const uint32_t column = (static_cast<uint32_t>(a->bossCountB) + RollDice()) % 640u;
        d.on = 1;
        d.burst = 0;
        d.clock = 0;
        d.x = static_cast<float>(column) - ScrollX;
        // Later drops start higher, so they arrive staggered: drop 0 starts at -256, drop 9 at
        // -1408.
        d.y = -256.0f - 128.0f * k;
        InitQuad(&d.quad, 64, 64, 200);
    }
    if (t >= BossTime(UNIT, body, 60)) BossEndAttack(a);
}

// One frame of a drop: falling until it meets a solid tile on screen, then its burst and
// flame, harmful from the burst on.
void DropStep(Actor* a, SparkPart& d) {
    if (!d.on) return;
    if (!d.burst) {
        d.y += DROP_SPEED;
        ResizeQuad(&d.quad, 64, 64, 200);
        BossCellUV(&d.quad, UNIT, FACING_RIGHT, kDrop.x, kDrop.y, kDrop.w, kDrop.h);
        PlaceQuad(&d.quad, d.x + ScrollX, d.y);
        // Solids are only tested once the drop is on screen. If TILE_SIZE were 32, a burst at y
        // 150 would snap down to 128.
        if (d.y > 0 && QuadTouchesSolid(&d.quad)) {
            d.burst = 1;
            d.clock = 0;
            d.y = static_cast<float>(static_cast<int>(d.y) / TILE_SIZE * TILE_SIZE);
            PlayEffect(BOSS_SOUND_BLAST);
        } else if (d.y > 480) {
            d.on = 0;
        }
        return;
    }
    // Clock 0 to 4 shows the first burst cell, 5 to 9 the second, 10 to 19 the flame, and at 20
    // the drop switches off.
    if (d.clock < 2 * BURST_POSE_FRAMES) {
        const BossCell c = kBursts[d.clock / BURST_POSE_FRAMES];
        ResizeQuad(&d.quad, 64, 64, 200);
        BossCellUV(&d.quad, UNIT, FACING_RIGHT, c.x, c.y, c.w, c.h);
        PlaceQuad(&d.quad, d.x + ScrollX, d.y);
    } else if (d.clock < 2 * BURST_POSE_FRAMES + FLAME_FRAMES) {
        ResizeQuad(&d.quad, 64, 256, 200);
        BossCellUV(&d.quad, UNIT, FACING_RIGHT, kFlame.x, kFlame.y, kFlame.w, kFlame.h);
        // This is d.y - 192, which puts the bottom of the 256-tall flame level with the bottom of
        // the 64-tall burst.
        PlaceQuad(&d.quad, d.x + ScrollX, d.y + 64 - 192 - 64);
    } else {
        d.on = 0;
        return;
    }
    d.clock += 1;
    // Harm is tested only from the burst on; a falling drop returns above, before this line.
    BossHarmWith(a, &d.quad);
}

}  // namespace

void BossSpawnParts08(Actor*) {
    for (SparkPart& d : BossRow8.sparks) d = SparkPart{};
    BossRow8.a.bossCountC = 0;  // the rain cooldown: the first prayer comes at once
}

void BossBlowLanded08(Actor*) {}

void BossParts08(Actor* a) {
    // Drops are stepped here every frame whatever the state, so they keep falling and burning
    // after the prayer ends.
    a->bossCountB += 1;  // the clock the drops' columns are drawn from
    if (a->bossCountC > 0) a->bossCountC -= 1;
    for (SparkPart& d : BossRow8.sparks) DropStep(a, d);
}

void BossBody08(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Strikes(a, body);
        return;
    }
    if (a->state == BOSS_SPECIAL) {
        Prayer(a, body);
        return;
    }
    // This check comes before the wind-up branch, so a spent cooldown starts the prayer even mid
    // wind-up. The cooldown is reset as the prayer begins, so it also runs down during the prayer.
    if (a->bossCountC == 0) {
        a->bossCountC = RAIN_COOLDOWN;
        BossBeginAttack(a, BOSS_SPECIAL);
        return;
    }
    if (a->state == BOSS_WIND_UP) {
        BossShowCell(a, UNIT, kWindUp);
        a->moveTimer += 1;
        if (a->moveTimer >= BossTime(UNIT, body, 20)) BossBeginAttack(a, BOSS_ATTACK);
        return;
    }
    BossApproach(a, UNIT, 4, STEP_HOPS_AT_WALLS, kBossWalk64, 4, 40);
    if (BossHeroWithin(a, 128)) {
        a->moveTimer = 0;
        a->state = BOSS_WIND_UP;
    }
}

void BossDraw08(Actor* a) {
    DrawBossShared(UNIT, a);
    if (a->life == LIFE_INACTIVE) return;
    TextureSlot* sheet = &g_BossSheets[kBossSpawn[UNIT].sheet];
    for (SparkPart& d : BossRow8.sparks)
        if (d.on) DrawQuad(sheet, &d.quad);
}
