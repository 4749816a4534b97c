// Row 17, the ox-headed gatekeeper: a tall club-bearer that winds up and brings its club
// down over its own body, with two spirit fins that shadow it and shoot at the heroine. Its
// guard is a parry stance: whatever she swings while it stands so is turned aside.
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
    UNIT = 17,
    STRIKE_ALPHA = 155,
    SHOT_ALPHA = 155,
    FINS = 2,
    SHOT_EVERY = 182,
    STRIKE_FRAMES = 5,
};

const BossCell kWalk[2] = {{64, 0, 64, 128}, {128, 0, 64, 128}};
const BossCell kWindUp1 = {192, 0, 64, 128}, kWindUp2 = {256, 0, 64, 128}, kStrike = {320, 0, 64, 128},
               kParry = {384, 0, 64, 128}, kClub = {0, 256, 128, 192}, kShot = {320, 128, 32, 32};
const BossCell kFin[FINS] = {{256, 128, 32, 64}, {288, 128, 32, 64}};
const float kFinStartX[FINS] = {2112, 1984};
const float kFinStartY = 224;
const float kFinTop = 0, kFinBottom = 320;
const float kFinPull = 0.2f;
const float kShotSpeed = 16;
const float kParryPush = 8;
const float kClubReach = 40;  // the club lands this far in front of its body

// It lumbers on towards her as it raises the club, so that the blow reaches her.
void WindUp(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    BossShowCell(a, UNIT, t < BossTime(UNIT, body, 10) ? kWindUp1 : kWindUp2);
    if (!BossHeroWithin(a, kClubReach)) {
        BossFaceHero(a);
        BossWalk(a, UNIT, 2);
    }
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] < BossTime(UNIT, body, 30)) return;
    PlayEffect(BOSS_SOUND_BLAST);
    BossBeginAttack(a, BOSS_ATTACK);
    BossRow17.finClock[0] = 0;  // the first fin fires in step with the strike
}

// The club comes down over its own body, from 64 pixels above its head to its feet.
void Strike(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    BossShowCell(a, UNIT, kStrike);
    const float x = BossCornerX(a, UNIT) - (a->facing == FACING_LEFT ? 64 : 0);
    BossPicture(a, UNIT, 0, 128, 192, STRIKE_ALPHA, kClub, x, BossCornerY(a, UNIT) - 64, t < STRIKE_FRAMES);
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, 50)) BossEndAttack(a);
}

// The parry stance: her first live swing, wherever she stands, is turned aside; it leaves
// the stance no other way.
void ParryStance(Actor* a) {
    BossShowCell(a, UNIT, kParry);
    a->effectOn[0] = 0;
    if (!Hero.effectOn[0]) return;
    PlayEffect(BOSS_SOUND_GUARD);
    StartHeroClash(((HERO_SCREEN_X - ScrollX) + a->x) * 0.5f);
    a->state = BOSS_RECOIL;
    a->recoilCount = 0;
    a->phase = 0;
    BossPushBack(a, UNIT, kParryPush);
}

}  // namespace

void BossBody17(Actor* a, int32_t body) {
    if (a->state == BOSS_GUARD) {
        ParryStance(a);
        return;
    }
    if (BossSharedStates(a, UNIT, body)) return;
    switch (a->state) {
        case BOSS_APPROACH:
            BossFaceHero(a);
            BossWalk(a, UNIT, 2);
            BossWalkPoses(a, UNIT, 20, kWalk, 2);
            if (BossHeroWithin(a, 160)) BossBeginAttack(a, BOSS_WIND_UP);
            break;
        case BOSS_WIND_UP:
            WindUp(a, body);
            break;
        case BOSS_ATTACK:
            Strike(a, body);
            break;
        default:
            a->state = BOSS_APPROACH;
            break;
    }
}

// Each fin drifts towards the boss's x and her height, turns to face her, and once every
// 182 frames shoots along its facing; the shots hurt her, the fins do not.
void BossParts17(Actor* a) {
    FinBoss& r = BossRow17;
    for (int32_t f = 0; f < FINS; ++f) {
        const int32_t k = f + 1;
        r.finVx[f] += a->effectX[k] < a->x ? kFinPull : -kFinPull;
        r.finVy[f] += a->effectY[k] < Hero.y ? kFinPull : -kFinPull;
        a->effectX[k] += r.finVx[f];
        a->effectY[k] += r.finVy[f];
        if (a->effectY[k] < kFinTop) a->effectY[k] = kFinTop;
        if (a->effectY[k] > kFinBottom) a->effectY[k] = kFinBottom;
        const float sx = a->effectX[k] + ScrollX;
        a->effectDir[k] = HERO_SCREEN_X > sx ? FACING_RIGHT : FACING_LEFT;
        a->effectOn[k] = 0;  // shown always, but harmless: only their shots hurt
        BossPart(a, UNIT, k, 32, 64, 255, kFin[f], a->effectDir[k], sx, a->effectY[k]);
        if (++r.finClock[f] < SHOT_EVERY) continue;
        r.finClock[f] = 0;
        r.shotOn[f] = 1;
        r.shotDir[f] = a->effectDir[k];
        r.shotX[f] = a->effectX[k];
        r.shotY[f] = a->effectY[k] + 16;
    }
    for (int32_t f = 0; f < FINS; ++f) {
        if (!r.shotOn[f]) continue;
        r.shotX[f] += r.shotDir[f] == FACING_RIGHT ? kShotSpeed : -kShotSpeed;
        const float sx = r.shotX[f] + ScrollX;
        ResizeQuad(&r.shots[f], 32, 32, SHOT_ALPHA);
        BossCellUV(&r.shots[f], UNIT, r.shotDir[f], kShot.x, kShot.y, kShot.w, kShot.h);
        PlaceQuad(&r.shots[f], sx, r.shotY[f]);
        if (sx > 640 || sx < -32) {
            r.shotOn[f] = 0;
            continue;
        }
        if (Hero.hitTimer == 0 && QuadOverlapsRect(&r.shots[f], Hero.hitRect))
            EnemyHitsHero(&Hero, a, r.shotDir[f]);
    }
}

void BossSpawnParts17(Actor* a) {
    FinBoss& r = BossRow17;
    for (int32_t f = 0; f < FINS; ++f) {
        const int32_t k = f + 1;
        a->effectX[k] = kFinStartX[f];
        a->effectY[k] = kFinStartY;
        a->effectDir[k] = FACING_RIGHT;
        a->effectOn[k] = 0;
        BossPart(a, UNIT, k, 32, 64, 255, kFin[f], FACING_RIGHT, kFinStartX[f] + ScrollX, kFinStartY);
        InitQuad(&r.shots[f], 32, 32, SHOT_ALPHA);
        r.shotOn[f] = 0;
        r.finVx[f] = r.finVy[f] = 0;
        r.finClock[f] = 0;
    }
}

void BossBlowLanded17(Actor*) {}

void BossDraw17(Actor* a) {
    if (a->life == LIFE_INACTIVE) return;
    DrawBossBodyAndStrike(UNIT, a);
    for (int32_t k = 1; k <= FINS; ++k) DrawQuad(BossSheet(UNIT), &a->effect[k]);
    for (int32_t f = 0; f < FINS; ++f)
        if (BossRow17.shotOn[f]) DrawQuad(BossSheet(UNIT), &BossRow17.shots[f]);
    DrawBossDamage(a);
}
