// Row 14, the lion-dog guardian: within 160 pixels it winds up (stepping in when she is
// more than 64 pixels away), pounces over her with two strikes trailing behind it, and on
// landing sends two shock waves along the ground. Its drawing also serves row 19.
#include <algorithm>
#include <cmath>

#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 14,
    FX_ALPHA = 200,
    WAVE_RIGHT = 1,  // effect[1] runs right, effect[2] left; effectTimer[k] 1 while it runs
    WAVE_LEFT = 2,
    IN_THE_AIR = 0,  // bossCountA during the leap
    LANDED = 1,
    QUAKE_FRAMES = 9,
};

const BossCell kWindUpA = {192, 0, 64, 64}, kWindUpB = {256, 0, 64, 64}, kLeap = {320, 0, 64, 64},
               kLanding = {64, 64, 64, 64}, kWave = {320, 128, 64, 64};
const float kWaveSpeed = 16;
const float kMinPounce = 4, kMaxPounce = 16;  // pixels a frame across the ground in the leap
const float kApexFrame = 15;                  // frames to the top of a leap at -15

void WindUp(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    const int32_t end = BossTime(UNIT, body, 15);
    BossShowCell(a, UNIT, t < end / 2 ? kWindUpA : kWindUpB);
    // Halfway through it steps in, when she is out of reach.
    if (t == end / 2 && !BossHeroWithin(a, 64)) {
        BossFaceHero(a);
        BossDash(a, UNIT, 16);
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] < end) return;
    a->fall.jumpRequest = 1;
    // The pounce carries it over her: at the top of the leap it is 64 pixels past her, so
    // the tall strike trailing 64 pixels behind it falls where she stands.
    // It pounces towards her centre, even when she stands close against it.
    const float heroMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
    const float mid = (a->hitRect.left + a->hitRect.right) * 0.5f;
    a->facing = heroMid >= mid ? FACING_RIGHT : FACING_LEFT;
    const float gap = std::fabs(heroMid - mid);
    a->driftX = std::min(kMaxPounce, std::max(kMinPounce, (gap + 64) / kApexFrame));
    a->effectY[0] = a->y;  // the ground it leaves
    // where the low strike stands: 64 pixels behind the spot it springs from
    a->effectX[0] = mid - 64 * BossSign(a) - ScrollX;
    a->bossCountA = IN_THE_AIR;
    BossBeginAttack(a, BOSS_ATTACK);
}

// A shock wave leaves the landing spot along the ground (world x, the body's height).
void SendWave(Actor* a, int32_t k, float worldX, int32_t dir) {
    a->effectX[k] = worldX;
    a->effectY[k] = a->y;
    a->effectDir[k] = dir;
    a->effectTimer[k] = 1;
    a->effectOn[k] = 1;
    BossPart(a, UNIT, k, 64, 64, FX_ALPHA, kWave, dir, worldX + ScrollX, a->y);
}

void Leap(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectOn[0] = 0;
    if (a->bossCountA == IN_THE_AIR) {
        a->fall.jumpRequest = t == 0 ? 1 : 0;
        BossDash(a, UNIT, a->driftX);
        BossShowCell(a, UNIT, kLeap);
        // The strikes stand on a spot 64 pixels behind it: a low one behind the place it
        // springs from, then the tall one, risen from the ground, trailing it at the top of
        // the leap.
        const float spot = (a->hitRect.left + a->hitRect.right) * 0.5f - 64 * BossSign(a);
        if (t >= 1 && t < 8) {
            BossPicture(a, UNIT, 0, 128, 64, FX_ALPHA, {0, 128, 128, 64}, a->effectX[0] + ScrollX - 64,
                        a->effectY[0], true);
            PlayEffect(BOSS_SOUND_SLASH);
        } else if (t >= 15 && t < 18) {
            BossPicture(a, UNIT, 0, 192, 256, FX_ALPHA, {128, 128, 192, 256}, spot - 96,
                        a->effectY[0] + 64 - 256, true);
            PlayEffect(BOSS_SOUND_SLASH);
        }
        a->effectTimer[0] = t + 1;
        if (t > 2 && a->fall.onGround) {
            a->bossCountA = LANDED;
            a->effectTimer[0] = 0;
            SendWave(a, WAVE_RIGHT, a->x + 96, FACING_RIGHT);
            SendWave(a, WAVE_LEFT, a->x - 32, FACING_LEFT);
        }
        return;
    }
    BossShowCell(a, UNIT, kLanding);
    if (t < QUAKE_FRAMES) PlayEffect(BOSS_SOUND_BLAST);
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 80)) BossEndAttack(a);
}

}  // namespace

void BossBody14(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            BossApproachStep(a, UNIT, 4, false);
            if (BossHeroWithin(a, 160)) BossBeginAttack(a, BOSS_WIND_UP);
            break;
        case BOSS_WIND_UP:
            WindUp(a, body);
            break;
        case BOSS_ATTACK:
            Leap(a, body);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

// The waves run on at 16 pixels a frame until they leave the screen; each hurts her.
void BossParts14(Actor* a) {
    for (int32_t k = WAVE_RIGHT; k <= WAVE_LEFT; ++k) {
        if (!a->effectTimer[k]) continue;
        a->effectX[k] += a->effectDir[k] == FACING_RIGHT ? kWaveSpeed : -kWaveSpeed;
        const float sx = a->effectX[k] + ScrollX;
        PlaceQuad(&a->effect[k], sx, a->effectY[k]);
        a->effectOn[k] = 1;
        if (sx > 640 || sx < -64) {
            a->effectTimer[k] = 0;
            a->effectOn[k] = 0;
            continue;
        }
        if (Hero.hitTimer == 0 && QuadOverlapsRect(&a->effect[k], Hero.hitRect))
            EnemyHitsHero(&Hero, a, a->effectDir[k]);
    }
}

void BossSpawnParts14(Actor* a) {
    for (int32_t k = 1; k < 4; ++k) {
        InitQuad(&a->effect[k], 64, 64, FX_ALPHA);
        a->effectTimer[k] = 0;
        a->effectOn[k] = 0;
    }
}

void BossBlowLanded14(Actor*) {}

// The body, its strike, and the parts in effect[1] and effect[2] that are still running
// (effectTimer non-zero): row 14's shock waves, row 19's pillars.
void DrawBoss14Parts(int32_t unit, Actor* a) {
    if (a->life == LIFE_INACTIVE) return;
    DrawBossBodyAndStrike(unit, a);
    for (int32_t k = 1; k <= 2; ++k)
        if (a->effectTimer[k]) DrawQuad(BossSheet(unit), &a->effect[k]);
    DrawBossDamage(a);
}

void BossDraw14(Actor* a) {
    DrawBoss14Parts(UNIT, a);
}
