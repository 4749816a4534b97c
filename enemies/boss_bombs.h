// The bombs of rows 18 and 20 (their longer records hold thirty parts each).
#pragma once
#include <cstdint>

#include "core/actor.h"
#include "enemies/boss_records.h"

enum : int32_t {
    BOMB_THROW = 10,      // a throw fills up to this many parts (more where the limit is higher)
    BOMB_BLAST_END = 12,  // an exploding bomb leaves play when its counter reaches this
    BOMB_CAUGHT = -1,     // counter of a flying bomb caught in another's blast
};

// Parts below this index count as free for a throw: Easy 5, Normal and Hard 10, ExcitedHard 30.
int32_t BombLimit(int32_t body);
// Every part out of play.
void ResetBombs(BombBoss* r);
// One frame of the bombs before the body: the free check (canThrow), flight, blasts, the spin
// counter, and each bomb in play that touches the heroine hurting her.
void RunBombs(BombBoss* r, int32_t unit, int32_t body);
// The throw: each free part among the first max(10, limit) put in play at the boss's place,
// fanned out by its index.
void ThrowBombs(BombBoss* r, int32_t body);
// One frame of the throw (the boss's special state): the throwing pose, the bombs let go at
// frames 5 to 9, the throw over at 60 (stretched or shortened by the game level).
void RunBombThrow(Actor* a, BombBoss* r, int32_t unit, int32_t body, BossCell pose);
// The bombs in play, with the unit's sheet; bomb and blast cells in sheet pixels.
void DrawBombs(const BombBoss* r, int32_t unit, BossCell bomb, BossCell blast);
