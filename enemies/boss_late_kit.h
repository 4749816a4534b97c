// A few helpers the bosses of rows 11-20 share on top of the shared boss machine: the body's
// picture corner, a walk that hops at walls, effect pictures that are not effect[0], and the
// drawing of a boss with extra parts.
#pragma once
#include <cstdint>

#include "core/actor.h"
#include "enemies/boss_machine.h"
#include "enemies/enemy_kinds.h"

// Where the body's picture starts on screen: the hit rectangle's corner less the insets.
float BossCornerX(const Actor* a, int32_t unit);
float BossCornerY(const Actor* a, int32_t unit);
// The walk of the bosses that hop at walls: a step taken back on a solid tile asks for a jump.
void BossWalkOrHop(Actor* a, int32_t unit, float px);
// The approach of most of these bosses: face her, walk, the four-pose walk cycle of 40
// frames (stand, walk A, stand, walk B) and, in the air, the hop cell when it has one.
void BossApproachStep(Actor* a, int32_t unit, float px, bool hops);
// A part picture (not effect[0]): sized, given a sheet cell facing `dir`, placed at screen
// (x, y). Its own liveness is kept by its owner, so the shared machine's pictures-off does
// not end it.
void BossPart(Actor* a, int32_t unit, int32_t k, float w, float h, int32_t alpha, BossCell cell, int32_t dir,
              float x, float y);
// Holds a flyer in the air: the next fall step adds one to -1 and moves it nowhere.
void BossHoldAloft(Actor* a);
// The body and effect[0] of a boss that draws its own parts after them.
void DrawBossBodyAndStrike(int32_t unit, Actor* a);
// The damage number while the boss is hurt, drawn last, over its parts.
void DrawBossDamage(const Actor* a);
// The unit's sheet.
TextureSlot* BossSheet(int32_t unit);
// Row 14's drawing, which row 19 shares: body, strike, then effect[1] and effect[2] while
// their effectTimer runs (the shock waves, the pillars), then the damage number.
void DrawBoss14Parts(int32_t unit, Actor* a);
