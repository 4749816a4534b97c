// Row 20, the nine-tailed fox: walks in (hopping at walls) and within 256 pixels winds up,
// charges, cuts and sends a wave along the ground; it throws bombs like row 18, and three
// familiars fly about it.
#include <algorithm>

#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/boss_bombs.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 20,
    FX_ALPHA = 200,
    THROW_AFTER = 120,
    CHARGE_LIMIT = 60,
    CHARGING = 0,  // bossCountA during the attack
    CUTTING = 1,
    WAVE = 2,
    FAMILIAR_POSE_FRAMES = 10,
};

const BossCell kWindUp = {192, 0, 64, 64}, kCharge = {256, 0, 64, 64}, kSlashPoseA = {320, 0, 64, 64},
               kSlashPoseB = {384, 0, 64, 64}, kCast = {128, 64, 64, 64}, kThrow = {192, 64, 64, 64};
const BossCell kSlashA = {0, 128, 192, 64}, kSlashB = {192, 128, 192, 64}, kWave = {384, 128, 128, 128};
const BossCell kBomb = {0, 192, 32, 32}, kBlast = {32, 192, 64, 64};
const float kChargeSpeed = 32, kWaveSpeed = 16;
const float kFamiliarCap = 16;
const float kFamiliarPull = 0.05f;
const float kFamiliarPush = 0.2f;
const float kCloseIn = 32;
const float kLeash = 320;    // farthest a familiar strays from the boss, in x
const float kLowestY = 224;  // and the lowest it flies: over her head, so a jump meets them
const float kClimbBack = 4;  // how fast it climbs back up to that height
// Where the familiars start about the boss (x, y from its world place) and how they set off.
const float kFamiliarStart[BOSS_FAMILIARS][4] = {{-64, -96, 2, -3}, {32, -128, -2, -4}, {96, -80, 3, -2}};

float Cap(float v, float cap) {
    return v < -cap ? -cap : (v > cap ? cap : v);
}

void Approach(Actor* a, int32_t body) {
    BossApproachStep(a, UNIT, 4, true);
    if (BossRow20.throwClock > BossTime(UNIT, body, THROW_AFTER) && BossRow20.canThrow) {
        BossBeginAttack(a, BOSS_SPECIAL);
    } else if (BossHeroWithin(a, 256)) {
        BossBeginAttack(a, BOSS_WIND_UP);
    }
}

// The wave keeps to its line along the ground; the attack timer runs double while it is on
// screen.
void RunWave(Actor* a, int32_t body) {
    a->effectX[0] += a->effectDir[0] == FACING_RIGHT ? kWaveSpeed : -kWaveSpeed;
    const float sx = a->effectX[0] + ScrollX;
    const bool onScreen = sx < 640 && sx > -128;
    BossPicture(a, UNIT, 0, 128, 128, FX_ALPHA, kWave, sx, a->effectY[0], true);
    BossShowCell(a, UNIT, kCast);
    a->effectTimer[0] += onScreen ? 2 : 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 60)) BossEndAttack(a);
}

void Attack(Actor* a, int32_t body) {
    if (a->bossCountA == WAVE) {
        RunWave(a, body);
        return;
    }
    a->effectOn[0] = 0;
    if (a->bossCountA == CHARGING) {
        const float before = a->x;
        BossDash(a, UNIT, kChargeSpeed);
        BossShowCell(a, UNIT, kCharge);
        a->effectTimer[0] += 1;
        if (BossHeroWithin(a, 64) || a->x == before || a->effectTimer[0] > CHARGE_LIMIT) {
            a->bossCountA = CUTTING;
            a->effectTimer[0] = 0;
        }
        return;
    }
    const int32_t t = a->effectTimer[0];
    if (t < 10) {
        const float x = BossCornerX(a, UNIT) - (a->facing == FACING_LEFT ? 128 : 0);
        BossPicture(a, UNIT, 0, 192, 64, FX_ALPHA, t < 5 ? kSlashA : kSlashB, x, BossCornerY(a, UNIT), true);
        BossShowCell(a, UNIT, t < 5 ? kSlashPoseA : kSlashPoseB);
        if (t < 2) PlayEffect(BOSS_SOUND_SWING);
        a->effectTimer[0] = t + 1;
        return;
    }
    // At 10: a step back, and the wave sets off from there.
    PlayEffect(BOSS_SOUND_SWING);
    BossDash(a, UNIT, -32);
    a->bossCountA = WAVE;
    a->effectDir[0] = a->facing;
    a->effectX[0] = BossCornerX(a, UNIT) - ScrollX - (a->facing == FACING_LEFT ? 64 : 0);
    a->effectY[0] = BossCornerY(a, UNIT) + 64 - 128;
    RunWave(a, body);
}

void PlaceFamiliar(Actor* a, int32_t k) {
    PlaceQuad(&a->effect[k], a->effectX[k] + ScrollX, a->effectY[k]);
}

// One familiar's flight: drawn to the boss, kept apart from the next, lifted off the boss,
// bouncing off solid tiles and the top of the screen.
void FlyFamiliar(Actor* a, int32_t f) {
    const int32_t k = f + 1;
    float& vx = BossRow20.famVx[f];
    float& vy = BossRow20.famVy[f];
    const float bossX = a->x - kBossSpawn[UNIT].insetL;
    vx += a->effectX[k] < bossX ? kFamiliarPull : -kFamiliarPull;
    const int32_t next = (f + 1) % BOSS_FAMILIARS + 1;
    if (QuadsOverlap(&a->effect[k], &a->effect[next]))
        vx += a->effectX[k] < a->effectX[next] ? -kFamiliarPush : kFamiliarPush;
    if (QuadsOverlap(&a->effect[k], &a->body)) vy -= kFamiliarPush;
    // Brought down to the boss by a blow, it climbs back over her head.
    if (a->effectY[k] > kLowestY) vy = std::min(vy, -kClimbBack);
    vx = Cap(vx, kFamiliarCap);
    vy = Cap(vy, kFamiliarCap);
    a->effectX[k] += vx;
    PlaceFamiliar(a, k);
    if (QuadTouchesSolid(&a->effect[k])) {
        a->effectX[k] -= vx;
        vx = -vx;
    }
    // A familiar strays no further than its leash from the boss, or the pushes between them
    // would in time fling it out of the hall.
    const float off = a->effectX[k] - bossX;
    if ((off > kLeash && vx > 0) || (off < -kLeash && vx < 0)) vx = -vx;
    a->effectY[k] += vy;
    PlaceFamiliar(a, k);
    if (QuadTouchesSolid(&a->effect[k]) || a->effectY[k] < 0 || (a->effectY[k] > kLowestY && vy > 0)) {
        a->effectY[k] -= vy;
        vy = -vy;
    }
}

}  // namespace

void BossBody20(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            Approach(a, body);
            break;
        case BOSS_WIND_UP:
            BossShowCell(a, UNIT, kWindUp);
            a->effectTimer[0] += 1;
            if (a->effectTimer[0] < BossTime(UNIT, body, 40)) break;
            BossFaceHero(a);
            a->bossCountA = CHARGING;
            BossBeginAttack(a, BOSS_ATTACK);
            break;
        case BOSS_ATTACK:
            Attack(a, body);
            break;
        case BOSS_SPECIAL:
            RunBombThrow(a, &BossRow20, UNIT, body, kThrow);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

// The bombs, then the familiars: they fly on their own, or close in on the boss while it is
// hurt; each hurts her on touch.
void BossParts20(Actor* a) {
    RunBombs(&BossRow20, UNIT, EnemyBodyOfGameLevel());
    a->bossCountC = (a->bossCountC + 1) % (3 * FAMILIAR_POSE_FRAMES);
    for (int32_t f = 0; f < BOSS_FAMILIARS; ++f) {
        const int32_t k = f + 1;
        if (a->hitTimer > 0) {
            a->effectX[k] += Cap(a->x - kBossSpawn[UNIT].insetL - a->effectX[k], kCloseIn);
            a->effectY[k] += Cap(a->y - a->effectY[k], kCloseIn);
        } else {
            FlyFamiliar(a, f);
        }
        PlaceFamiliar(a, k);
        const int16_t pose = static_cast<int16_t>((a->bossCountC / FAMILIAR_POSE_FRAMES + f) % 3);
        const int32_t dir = BossRow20.famVx[f] >= 0 ? FACING_RIGHT : FACING_LEFT;
        BossCellUV(&a->effect[k], UNIT, dir, static_cast<float>(128 + 64 * pose), 192, 64, 64);
        if (Hero.hitTimer == 0 && QuadOverlapsRect(&a->effect[k], Hero.hitRect))
            EnemyHitsHero(&Hero, a, a->facing);
    }
}

void BossSpawnParts20(Actor* a) {
    ResetBombs(&BossRow20);
    for (int32_t f = 0; f < BOSS_FAMILIARS; ++f) {
        const int32_t k = f + 1;
        InitQuad(&a->effect[k], 64, 64, 255);
        a->effectX[k] = a->x + kFamiliarStart[f][0];
        a->effectY[k] = a->y + kFamiliarStart[f][1];
        BossRow20.famVx[f] = kFamiliarStart[f][2];
        BossRow20.famVy[f] = kFamiliarStart[f][3];
        a->effectOn[k] = 0;  // always out: effectOn is left to its attacks
        PlaceFamiliar(a, k);
        BossCellUV(&a->effect[k], UNIT, FACING_RIGHT, static_cast<float>(128 + 64 * f), 192, 64, 64);
    }
    a->bossCountC = 0;
}

// A blow that hurts it stops the familiars dead, and it starts its approach again.
void BossBlowLanded20(Actor* a) {
    for (int32_t f = 0; f < BOSS_FAMILIARS; ++f) BossRow20.famVx[f] = BossRow20.famVy[f] = 0;
    a->state = BOSS_APPROACH;
}

void BossDraw20(Actor* a) {
    if (a->life == LIFE_INACTIVE) return;
    DrawBossBodyAndStrike(UNIT, a);
    for (int32_t k = 1; k <= BOSS_FAMILIARS; ++k) DrawQuad(BossSheet(UNIT), &a->effect[k]);
    DrawBombs(&BossRow20, UNIT, kBomb, kBlast);
    DrawBossDamage(a);
}
