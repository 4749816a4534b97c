// The per-row hooks of the bosses. Each unit 0-20 (unit 9 = row 9's fight of record 3,
// unit 16 = the core) has:
//   BossBodyNN(a, body)   step 8 of its frame: its behaviour, body = Easy, Normal or ExcitedHard
//   BossDrawNN(a)         its own drawing (units whose rule says ownDrawing)
//   BossPartsNN(a)        between steps 7 and 8: moves its extra parts and tests them on her
//   BossSpawnPartsNN(a)   after the shared spawn: resets its extra parts
//   BossBlowLandedNN(a)   after a blow of hers has hurt it (row 20 calms its familiars)
// enemies/boss_row_standins.cpp holds weak stand-ins; a row's own file
// (enemies/boss_row_NN.cpp) defines the real ones and deletes their stand-in lines.
#pragma once
#include <cstdint>

#include "core/actor.h"

#define BOSS_ROW_HOOKS(NN)                     \
    void BossBody##NN(Actor* a, int32_t body); \
    void BossDraw##NN(Actor* a);               \
    void BossParts##NN(Actor* a);              \
    void BossSpawnParts##NN(Actor* a);         \
    void BossBlowLanded##NN(Actor* a);

BOSS_ROW_HOOKS(00)
BOSS_ROW_HOOKS(01)
BOSS_ROW_HOOKS(02)
BOSS_ROW_HOOKS(03)
BOSS_ROW_HOOKS(04)
BOSS_ROW_HOOKS(05)
BOSS_ROW_HOOKS(06)
BOSS_ROW_HOOKS(07)
BOSS_ROW_HOOKS(08)
BOSS_ROW_HOOKS(09)
BOSS_ROW_HOOKS(10)
BOSS_ROW_HOOKS(11)
BOSS_ROW_HOOKS(12)
BOSS_ROW_HOOKS(13)
BOSS_ROW_HOOKS(14)
BOSS_ROW_HOOKS(15)
BOSS_ROW_HOOKS(16)
BOSS_ROW_HOOKS(17)
BOSS_ROW_HOOKS(18)
BOSS_ROW_HOOKS(19)
BOSS_ROW_HOOKS(20)
#undef BOSS_ROW_HOOKS

struct BossHooks {
    void (*body)(Actor*, int32_t);
    void (*draw)(Actor*);
    void (*parts)(Actor*);
    void (*spawnParts)(Actor*);
    void (*blowLanded)(Actor*);
};
extern const BossHooks kBossHooks[21];

// The plain pattern of a unit not written yet: approach, wind up and strike with effect[0]
// at its front, on the shared machine. Marked in the stand-ins file.
void StandInBossBody(int32_t unit, Actor* a, int32_t body);
// The shared drawing: the body with its sheet, effect[0] while live, and the damage number.
void DrawBossShared(int32_t unit, Actor* a);
