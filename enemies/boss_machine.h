// The helpers every boss behaviour body is built from: placement, facing, walks and
// dashes, sheet cells, the attack pictures, the timing stretch of the three bodies, and the
// shared states 3 (recoil) and 4 (guard). A body is `void BossBodyNN(Actor* a, int32_t body)`
// (enemies/boss_rows.h); `body` is BODY_EASY, BODY_NORMAL or BODY_EXCITED.
#pragma once
#include <cstdint>

#include "core/actor.h"
#include "enemies/boss_records.h"

// The shared states of a boss (Part of the machine every body follows).
enum : int32_t {
    BOSS_APPROACH = 0,
    BOSS_WIND_UP = 1,
    BOSS_ATTACK = 2,
    BOSS_RECOIL = 3,
    // BOSS_GUARD = 4 and BOSS_SPECIAL = 5 (enemies/boss_records.h)
};

// Sound effect slots the bosses use.
enum : int32_t {
    BOSS_SOUND_GUARD = 1,
    BOSS_SOUND_SWING = 2,
    BOSS_SOUND_SLASH = 3,
    BOSS_SOUND_MARK = 4,
    BOSS_SOUND_THRUST = 5,
    BOSS_SOUND_BLAST = 29,
};

// The hit rectangle at (x + ScrollX, y + the top inset), keeping its size.
void BossPlaceRect(Actor* a, int32_t unit);
// The rectangle so placed touches a solid tile.
bool BossInWall(Actor* a, int32_t unit);
// Rebuilds the body quad from the rectangle with the unit's insets.
void BossBodyFromRect(Actor* a, int32_t unit);

// +1 facing right, -1 facing left.
float BossSign(const Actor* a);
// Faces right when the heroine's left edge + 4.5 is beyond its right edge - 3, else left.
void BossFaceHero(Actor* a);
// Her hit rectangle lies within d pixels of the boss's, horizontally.
bool BossHeroWithin(const Actor* a, float d);
// Her top is above the boss's top (she stands higher).
bool BossHeroHigher(const Actor* a);
// A walk of px along its facing, taken back whole on a solid tile; true when it moved.
bool BossWalk(Actor* a, int32_t unit, float px);
// A dash or lunge of px along its facing, then back out of walls in 2-pixel steps (at most
// 1000 of them).
void BossDash(Actor* a, int32_t unit, float px);
// Pushed px against its facing, undone on a solid tile.
void BossPushBack(Actor* a, int32_t unit, float px);

// The Normal timing of a unit's pattern stretched (Easy) or shortened (ExcitedHard) by the
// unit's line of the timing table; Normal and Hard keep it.
int32_t BossTime(int32_t unit, int32_t body, int32_t normalFrames);

// Points a quad at a cell of the unit's sheet (sheet pixels), mirrored when facing left.
void BossCellUV(SpriteQuad* q, int32_t unit, int32_t facing, float x, float y, float w, float h);
// The body shows a cell of its sheet, mirrored by its facing.
void BossShowCell(Actor* a, int32_t unit, BossCell c);
// A walk cycle of `cycle` frames on animCount over `count` poses of equal length.
void BossWalkPoses(Actor* a, int32_t unit, int32_t cycle, const BossCell* poses, int32_t count);

// Attack picture k: resized (w x h, alpha), given its cell and placed at screen (x, y); live
// when `live`. The picture's facing is the boss's.
void BossPicture(Actor* a, int32_t unit, int32_t k, float w, float h, int32_t alpha, BossCell cell, float x,
                 float y, bool live);
// Every attack picture off.
void BossPicturesOff(Actor* a);

// The phase clock of the guard: counts frames in states 0 and 1.
void BossTickPhase(Actor* a);
// Enters the guard (state 4) from state 0 or 1 when the heroine is in the air and the unit's
// rule and threshold allow it; true when it did.
bool BossTryGuard(Actor* a, int32_t unit, int32_t body);
// State 4: the guard pose until she stands on the ground again.
void BossGuardStep(Actor* a, int32_t unit);
// State 3: the recoil pose for 32 frames, then back to the approach.
void BossRecoilStep(Actor* a, int32_t unit);

// Starts the attack: attack timer 0 and the state given.
void BossBeginAttack(Actor* a, int32_t state);
// Ends an attack: pictures off, timer back at 1, approach again.
void BossEndAttack(Actor* a);

// The start of most bodies: ticks the phase clock, runs the recoil (3) and the guard (4),
// and enters the guard when the unit's rule allows; true when the frame is done.
bool BossSharedStates(Actor* a, int32_t unit, int32_t body);

// The stand and walk cells of the 64-pixel sheets: stand, walk A, stand, walk B.
extern const BossCell kBossWalk64[4];
// How an approach step may move.
enum BossStepRule : int32_t {
    STEP_PLAIN = 0,
    STEP_HOPS_AT_WALLS,   // a blocked step asks for a jump
    STEP_NEVER_INTO_HER,  // a step that would touch her is not taken
};
// One approach frame: face her, walk px (by the rule) and show the walk cycle.
void BossApproach(Actor* a, int32_t unit, float px, int32_t rule, const BossCell* poses, int32_t count,
                  int32_t cycle);
// The attack picture k touches her while she is not invulnerable: she is hit.
void BossHarmWith(Actor* a, const SpriteQuad* q);
// Screen x of a picture w wide in front of the body: at the rect's left + dRight facing
// right, mirrored about the rect facing left.
float BossFrontX(const Actor* a, float w, float dRight);
// Screen y of the top of the body quad.
float BossBodyTop(const Actor* a);
