// The boss records and their spawns: the statistics of the table for the heroine's level,
// clamped by the game level, and the two-step spawns of rows 4 and 12.
#include "core/grid.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_records.h"
#include "enemies/boss_rows.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "render/game_textures.h"

Actor BossPlain[BOSS_UNITS];
SparkBoss BossRow8;
FinBoss BossRow17;
BombBoss BossRow18;
BombBoss BossRow20;

Actor* BossRecord(int32_t unit) {
    switch (unit) {
        case 8:
            return &BossRow8.a;
        case 9:
            return &BossPlain[3];  // row 9 fights the boss of row 3 again
        case 17:
            return &BossRow17.a;
        case 18:
            return &BossRow18.a;
        case 20:
            return &BossRow20.a;
        default:
            return unit >= 0 && unit < BOSS_UNITS ? &BossPlain[unit] : nullptr;
    }
}

BombBoss* BossBombsOf(int32_t unit) {
    if (unit == 18) return &BossRow18;
    if (unit == 20) return &BossRow20;
    return nullptr;
}

namespace {

// The heroine's level, raised to the floor on Hard and ExcitedHard, lowered to the cap on Easy.
int32_t ClampedBossLevel(const BossSpawnSpec& s) {
    int32_t level = Hero.level;
    const bool hard = g_GameLevel == LEVEL_HARD || g_GameLevel == LEVEL_EXCITED_HARD;
    if (hard && s.levelFloor != NO_BOSS_FLOOR && level < s.levelFloor) level = s.levelFloor;
    if (g_GameLevel == LEVEL_EASY && level > s.levelCap) level = s.levelCap;
    return level;
}

// Everything but the statistics: a fresh record of the body size at (2048, y).
void ResetBossBody(Actor* a, int32_t unit, float w, float h, float y) {
    const BossSpawnSpec& s = kBossSpawn[unit];
    *a = Actor{};
    a->picture = g_BossSheets[s.sheet];
    InitQuad(&a->body, w, h, 255);
    HitRectFromQuad(&a->hitRect, &a->body, s.insetL, s.insetR, s.insetT, s.insetB);
    InitQuad(&a->effect[0], s.effW, s.effH, 200);
    a->x = BOSS_START_X;
    a->y = y;
    a->facing = FACING_RIGHT;
    a->fall.jumpSpeed = s.jumpSpeed;
    BossPlaceRect(a, unit);
    BossBodyFromRect(a, unit);
    BossShowCell(a, unit, kBossPoses[unit].stand);
}

void SetBossStatistics(Actor* a, const BossSpawnSpec& s, int32_t level) {
    a->level = level;
    a->hp = level * s.hpF;
    a->maxHp = a->hp;
    a->attack = level * s.attackF;
    a->defence = level * s.defenceF;
    a->money = level * s.moneyF;
    a->exp = static_cast<int32_t>(level * 5.0);
    a->gauge = level * 4;
}

void SpawnUnit(int32_t unit) {
    Actor* a = BossRecord(unit);
    const BossSpawnSpec& s = kBossSpawn[unit];
    ResetBossBody(a, unit, s.bodyW, s.bodyH, s.startY);
    a->life = LIFE_ALIVE;
    SetBossStatistics(a, s, ClampedBossLevel(s));
    kBossHooks[unit].spawnParts(a);
}

// Row 4's first step: the 64 x 64 figure the maps show, without statistics.
void SpawnRow4Figure() {
    Actor* a = BossRecord(4);
    ResetBossBody(a, 4, 64, 64, 192);
    ResizeQuad(&a->effect[0], 192, 64, 200);
    a->fall.jumpSpeed = -1;
    BossCellUV(&a->body, 4, FACING_RIGHT, 0, 384, 64, 64);
}

// Row 12's first step: the 128 x 128 figure with fixed statistics and no level clamp.
void SpawnRow12Figure() {
    Actor* a = BossRecord(12);
    ResetBossBody(a, 12, 128, 128, 96);
    a->life = LIFE_INACTIVE;
    const int32_t level = Hero.level;
    a->level = level;
    a->hp = 4000 * level;
    a->maxHp = a->hp;
    a->attack = 57 * level;
    a->defence = 3 * level;
    a->exp = static_cast<int32_t>(1.5 * level);
    a->money = 20 * level;
    a->gauge = level * 4;
    BossCellUV(&a->body, 12, FACING_RIGHT, 768, 256, 128, 128);
}

// The second step: the fight's body size and the table's statistics, keeping the place.
void GrowToFightBody(int32_t unit) {
    Actor* a = BossRecord(unit);
    const BossSpawnSpec& s = kBossSpawn[unit];
    ResizeQuad(&a->body, s.bodyW, s.bodyH, 255);
    PlaceQuad(&a->body, a->x + ScrollX - s.insetL, a->y);
    HitRectFromQuad(&a->hitRect, &a->body, s.insetL, s.insetR, s.insetT, s.insetB);
    if (unit == 4) InitQuad(&a->effect[1], 64, 64, 200);
    a->life = LIFE_ALIVE;
    a->facing = FACING_RIGHT;
    SetBossStatistics(a, s, ClampedBossLevel(s));
    BossPlaceRect(a, unit);
    BossShowCell(a, unit, kBossPoses[unit].stand);
    kBossHooks[unit].spawnParts(a);
}

}  // namespace

Actor* BossOf(int32_t row) {
    if (row < 0 || row >= BOSS_ROWS) return nullptr;
    return BossRecord(row);  // row 16's unit is the core
}

void SpawnBossFigure(int32_t row) {
    if (row == 4) {
        SpawnRow4Figure();
    } else if (row == 12) {
        SpawnRow12Figure();
    } else {
        SpawnBoss(row);
    }
}

void SpawnBoss(int32_t row) {
    if (row < 0 || row >= BOSS_ROWS) return;
    if (row == 4 || row == 12) {
        SpawnBossFigure(row);
        GrowToFightBody(row);
        return;
    }
    if (row == 16) {
        SpawnUnit(15);
        SpawnUnit(BOSS_CORE);
        return;
    }
    SpawnUnit(row);
}
