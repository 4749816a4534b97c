// Row 12, the great tengu: a 256-pixel flyer that hovers over the heroine bobbing up and
// down (drifting along to stay over her), strikes with its fan when she rises level with it, and now and then
// climbs out of sight to swoop across the screen at her height.
#include "core/map_state.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    UNIT = 12,
    FX_ALPHA = 200,
    HOVER = BOSS_APPROACH,  // states
    CLIMB = BOSS_WIND_UP,
    SWOOP = BOSS_ATTACK,
    STRIKE = BOSS_SPECIAL,
    ACROSS = 0,  // bossCountA during the swoop: flying across, then coming down from above
    DESCEND = 1,
    CLIMB_AFTER = 180,  // hovering frames (the phase clock) before it climbs away
    STRIKE_FROM = 4,    // the fan's picture is live from here
    STRIKE_LIVE = 8,    // for this many frames
    STRIKE_END = 30,
    REST_FRAMES = 210,  // Normal frames of the rest after a swoop
};

const BossCell kHoverA = {0, 0, 256, 256}, kHoverB = {256, 0, 256, 256}, kStrikePose = {512, 0, 256, 256},
               kClimb = {768, 0, 256, 256}, kSwoop = {0, 256, 256, 256};
const BossCell kGust = {0, 512, 384, 256}, kWind = {384, 512, 256, 128};
const float kTopY = -64, kBottomY = 0;  // the bob's band of y
const float kBob = 4;
const float kHurtLift = -5;  // fall speed given by a blow: up 5, back down 5 over the hurt
const float kDrift = 2;      // its sideways drift while hovering
const float kOverHer = 16;   // near enough over her to stop drifting
const float kOutOfSight = -256;
const float kRestY = 96;  // where it rests after a swoop, low enough for her sword
const float kCell = 256;

float CornerScreenX(const Actor* a) {
    return a->x + ScrollX - kBossSpawn[UNIT].insetL;
}

void SetCornerScreenX(Actor* a, float sx) {
    a->x = sx - ScrollX + kBossSpawn[UNIT].insetL;
}

// Bobs 4 pixels a frame between y -64 and 0 (bossCountB is the way it is going); from
// outside that band it heads back into it.
void Bob(Actor* a) {
    if (a->y > kBottomY) a->bossCountB = -1;
    if (a->y < kTopY) a->bossCountB = 1;
    if (a->bossCountB == 0) a->bossCountB = 1;
    a->y += kBob * static_cast<float>(a->bossCountB);
    if (a->y >= kBottomY && a->bossCountB > 0) a->bossCountB = -1;
    if (a->y <= kTopY && a->bossCountB < 0) a->bossCountB = 1;
}

// After a swoop it comes down low, within reach of her sword, and catches its breath
// (moveTimer counts the rest down) before rising into its band again; resting, it does not
// strike.
void Rest(Actor* a) {
    BossFaceHero(a);
    BossShowCell(a, UNIT, (a->moveTimer / 8) % 2 ? kHoverB : kHoverA);
    a->moveTimer -= 1;
    a->phase = 0;
}

void Hover(Actor* a, int32_t body) {
    if (a->moveTimer > 0) {
        Rest(a);
        return;
    }
    BossFaceHero(a);
    Bob(a);
    // It drifts along until it hangs over her.
    const float mid = (a->hitRect.left + a->hitRect.right) * 0.5f;
    const float heroMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
    if (mid < heroMid - kOverHer) a->x += kDrift;
    if (mid > heroMid + kOverHer) a->x -= kDrift;
    BossPlaceRect(a, UNIT);
    BossShowCell(a, UNIT, (a->phase / 8) % 2 ? kHoverB : kHoverA);
    // It strikes from its band only; on its way back up from a rest it just climbs.
    if (a->y <= kBottomY && Hero.hitRect.top < a->hitRect.bottom) {
        a->phase = 0;
        BossBeginAttack(a, STRIKE);
    } else if (a->phase > BossTime(UNIT, body, CLIMB_AFTER)) {
        a->phase = 0;
        a->state = CLIMB;
    }
}

void Strike(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    const int32_t from = BossTime(UNIT, body, STRIKE_FROM);
    BossShowCell(a, UNIT, t < from ? kHoverA : kStrikePose);
    const bool live = t >= from && t < from + STRIKE_LIVE;
    // The gust sweeps out in front of it from its shoulders.
    const float x = CornerScreenX(a) + (a->facing == FACING_RIGHT ? 64 : kCell - 64 - 384);
    BossPicture(a, UNIT, 0, 384, 256, FX_ALPHA, kGust, x, a->y, live);
    if (t == from) PlayEffect(BOSS_SOUND_SLASH);
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(UNIT, body, STRIKE_END)) BossEndAttack(a);
}

// Up and away until out of sight, then in again from 512 pixels beyond the edge behind it,
// at her height.
void Climb(Actor* a) {
    BossShowCell(a, UNIT, kClimb);
    a->y -= 16;
    a->x += 4 * BossSign(a);
    if (a->y >= kOutOfSight) return;
    const bool right = a->facing == FACING_RIGHT;
    SetCornerScreenX(a, right ? -512.0f - kCell : 640.0f + 512.0f);
    a->y = Hero.y - 64;
    a->bossCountA = ACROSS;
    BossBeginAttack(a, SWOOP);
}

void Swoop(Actor* a, int32_t body) {
    const bool right = a->facing == FACING_RIGHT;
    if (a->bossCountA == ACROSS) {
        a->x += right ? 32.0f : -32.0f;
        BossShowCell(a, UNIT, kSwoop);
        // The wind below its body sweeps along with it.
        BossPicture(a, UNIT, 0, 256, 128, FX_ALPHA, kWind, CornerScreenX(a), a->y + 96, true);
        PlayEffect(BOSS_SOUND_SLASH);
        const float sx = CornerScreenX(a);
        // Across: wholly past the right edge, or past the left one with its wing tips.
        if ((right && sx >= 896) || (!right && sx <= -128 - kCell)) {
            a->effectOn[0] = 0;
            SetCornerScreenX(a, right ? 384.0f : 216.0f);
            a->y = kOutOfSight;
            a->bossCountA = DESCEND;
        }
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, kClimb);
    a->y += 16;
    if (a->y >= kRestY) {
        a->y = kRestY;
        a->phase = 0;
        a->moveTimer = BossTime(UNIT, body, REST_FRAMES);
        a->state = HOVER;
    }
}

}  // namespace

void BossBody12(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) {
        if (a->hitTimer == 0) BossHoldAloft(a);  // a blow this frame has thrown it up
        return;
    }
    switch (a->state) {
        case HOVER:
            Hover(a, body);
            break;
        case CLIMB:
            Climb(a);
            break;
        case SWOOP:
            Swoop(a, body);
            break;
        case STRIKE:
            Strike(a, body);
            break;
        default:
            a->state = HOVER;
            break;
    }
    if (a->hitTimer == 0) BossHoldAloft(a);
    BossPlaceRect(a, UNIT);
}

void BossSpawnParts12(Actor* a) {
    a->bossCountA = ACROSS;
    a->bossCountB = 1;
    // It opens the fight resting at its start height.
    a->moveTimer = BossTime(UNIT, EnemyBodyOfGameLevel(), REST_FRAMES);
    BossHoldAloft(a);
}

void BossParts12(Actor*) {}
// Hurt, it is not carried by its wings for the frames of the hurt: thrown up a little, it
// sinks back to where it was instead of dropping.
void BossBlowLanded12(Actor* a) {
    a->fall.vy = kHurtLift;
}

void BossDraw12(Actor* a) {
    DrawBossShared(UNIT, a);
}
