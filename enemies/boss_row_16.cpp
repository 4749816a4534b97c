// The core of row 16: a burning pearl drifting about the heroine on its own velocities, capped
// at 16 pixels a frame and kept inside the screen. It never attacks, guards or clashes; it
// is the one record of that fight that can fall (row 15's boss fights beside it).
#include <cmath>

#include "core/map_state.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_records.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"

namespace {

enum : int32_t {
    UNIT = BOSS_CORE,
    SIDE_FRAMES = 400,  // it changes the side of the heroine it hovers on this often
    POSE_FRAMES = 8,
};

const float kDriftCap = 16;
const float kHurtLift = -5;  // fall speed given by a blow: up 5, back down 5 over the hurt
const float kPull = 0.15f;   // velocity change per frame towards its chosen spot (Normal)
const float kDrag = 0.96f;   // so it settles near the spot instead of orbiting for ever
const float kLowestY = 288;
const float kBeside = 48;  // how far beside her it hovers: within her sword's reach
const float kAbove = 16;   // how far above the general's feet (her floor too): her sword's height
const float kFlare = 10;   // drifting faster than this it shows its glare

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

// It hovers close beside her at her sword's height, a lure within reach, swapping sides now
// and then while its general presses her; the harder the game, the quicker it drifts.
void BossBody16(Actor* a, int32_t body) {
    a->bossCountA = (a->bossCountA + 1) % (2 * SIDE_FRAMES);
    const float side = a->bossCountA < SIDE_FRAMES ? 1.0f : -1.0f;
    const Actor* general = BossRecord(15);
    const float heroX = HERO_SCREEN_X - ScrollX + 8;
    const float spotX = heroX + side * kBeside;
    const float spotY = general->y - kAbove + 24 * std::sin(static_cast<float>(a->bossCountA) * 0.05f);
    const float pull = body == BODY_EASY ? kPull * 0.6f : (body == BODY_EXCITED ? kPull * 1.6f : kPull);
    a->driftX = Clamp((a->driftX + (spotX > a->x ? pull : -pull)) * kDrag, -kDriftCap, kDriftCap);
    a->driftY = Clamp((a->driftY + (spotY > a->y ? pull : -pull)) * kDrag, -kDriftCap, kDriftCap);
    a->x += a->driftX;
    a->y += a->driftY;
    // Inside the screen (the body lies 24 pixels left of x, 64 wide): it turns back at each edge.
    const float left = 24 - ScrollX, right = 640 - 40 - ScrollX;
    if (a->x < left) a->driftX = std::fabs(a->driftX), a->x = left;
    if (a->x > right) a->driftX = -std::fabs(a->driftX), a->x = right;
    if (a->y < 0) a->driftY = std::fabs(a->driftY), a->y = 0;
    if (a->y > kLowestY) a->driftY = -std::fabs(a->driftY), a->y = kLowestY;
    if (a->hitTimer == 0) BossHoldAloft(a);  // a blow this frame has thrown it up
    BossFaceHero(a);
    BossPlaceRect(a, UNIT);
    const int16_t pose = static_cast<int16_t>((a->bossCountA / POSE_FRAMES) % 4);
    const bool flare = std::fabs(a->driftX) > kFlare;
    BossShowCell(a, UNIT, {static_cast<int16_t>(64 * (flare ? 4 : pose)), 0, 64, 64});
}

void BossSpawnParts16(Actor* a) {
    a->driftX = 0;
    a->driftY = 0;
    a->bossCountA = 0;
    BossHoldAloft(a);
}

void BossDraw16(Actor* a) {
    DrawBossShared(UNIT, a);
}
void BossParts16(Actor*) {}
// Hurt, it is not carried by its wings for the frames of the hurt: thrown up a little, it
// sinks back to where it was instead of dropping.
void BossBlowLanded16(Actor* a) {
    a->fall.vy = kHurtLift;
}
