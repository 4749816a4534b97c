// The boss records: the twenty plain and longer records, the spawn numbers of each and the
// per-boss rules of the shared frame. A boss "unit" is one record with its behaviour: units
// 0-20 follow the gallery rows, except that unit 9 is row 9's fight of record 3 and unit 16
// is the core (row 16 runs unit 15 and unit 16 together).
#pragma once
#include <cstdint>

#include "core/actor.h"

enum : int32_t {
    BOSS_UNITS = 21,
    BOSS_CORE = 16,      // the unit of row 16's core
    BOSS_SPARKS = 20,    // row 8's spray quads
    BOSS_BOMBS = 30,     // bomb parts of rows 18 and 20
    BOSS_FAMILIARS = 3,  // row 20: effect[1] to effect[3]
    BOSS_START_X = 2048,
    BOSS_WALK_OUT_LIMIT = 1000,
    BOSS_RECOIL_FRAMES = 32,
    BOSS_GUARD = 4,
    BOSS_SPECIAL = 5,
};

// Row 8's spray: 20 extra quads with two byte flags each.
struct SparkPart {
    SpriteQuad quad;
    uint8_t on;     // in flight or burning
    uint8_t burst;  // has landed: harmful from then on
    int32_t clock;
    float x, y;
};
struct SparkBoss {
    Actor a;
    SparkPart sparks[BOSS_SPARKS];
};

// Row 17: the fins are effect[1] and effect[2]; each has one 32 x 32 shot.
struct FinBoss {
    Actor a;
    SpriteQuad shots[2];
    uint8_t shotOn[2];
    int32_t shotDir[2];
    float shotX[2], shotY[2];
    float finVx[2], finVy[2];
    int32_t finClock[2];
};

// Rows 18 and 20: thirty bombs; row 20 adds the familiars' velocities.
struct BombPart {
    SpriteQuad quad;
    uint8_t inPlay;
    uint8_t spinning;
    float x, y, vx, vy;
    int32_t counter;  // 0 flying, 1-11 exploding
};
struct BombBoss {
    Actor a;
    BombPart bombs[BOSS_BOMBS];
    uint8_t canThrow;    // a slot under the difficulty's limit is free this frame
    int32_t throwClock;  // frames since the last throw
    int32_t spinAngle;   // 0-360 while a bomb explodes
    float famVx[BOSS_FAMILIARS], famVy[BOSS_FAMILIARS];
};

extern Actor BossPlain[BOSS_UNITS];  // records without extra parts (unused: 8, 9, 17, 18, 20)
extern SparkBoss BossRow8;
extern FinBoss BossRow17;
extern BombBoss BossRow18;
extern BombBoss BossRow20;

// The record of a unit (unit 9 shares record 3); null outside 0-20.
Actor* BossRecord(int32_t unit);
// The longer records by unit, or null for a unit without that kind of parts.
BombBoss* BossBombsOf(int32_t unit);

// Spawn numbers of one unit. Factors are multiplied by the clamped level.
struct BossSpawnSpec {
    float bodyW, bodyH;
    float insetL, insetR, insetT, insetB;
    int32_t levelFloor, levelCap;  // NO_BOSS_FLOOR: none
    int32_t hpF, attackF, defenceF, moneyF;
    float jumpSpeed;
    float startY;
    int32_t sheet;     // index into g_BossSheets
    float sheetPx;     // the sheet's width and height in pixels
    float effW, effH;  // the first size of effect[0]
};
enum : int32_t { NO_BOSS_FLOOR = 0 };
extern const BossSpawnSpec kBossSpawn[BOSS_UNITS];

// How the shared frame treats a unit's blows.
enum BossClash : uint8_t {
    CLASH_BEFORE_BODY = 0,  // step 5
    CLASH_AFTER_BODY,       // after step 8 (row 6)
    CLASH_NONE,             // rows 1, 7 and the core
};
enum BossBlowForm : uint8_t {
    BLOW_PUSHED_AFTER = 0,  // hurt, hit, rewards, then pushed back (rows 0, 1, 2, 4, 12)
    BLOW_NO_PUSH,           // row 6
    BLOW_PUSHED_FIRST,      // pushed back first; a guarding boss only plays the guard sound
};
// When the guard (state 4) may be entered.
enum BossGuardRule : uint8_t {
    GUARD_NEVER = 0,
    GUARD_PLAIN,  // the thresholds alone
    GUARD_ROW5,   // from wind-up: whenever she is in the air while hp <= maxHp / 3
    GUARD_ROW7,   // from approach only, the clock counting only while hp < maxHp / 5
    GUARD_ROW8,   // from wind-up only while hp < maxHp / 5
};
enum : int16_t { NO_GUARD = -1 };

struct BossRules {
    uint8_t clash;
    float clashPush;
    uint8_t blowForm;
    float blowPush;
    uint8_t keepsJumpRequest;  // its update never clears fall.jumpRequest (rows 0, 12, core)
    uint8_t guardRule;
    int16_t guardFromApproach, guardFromWindUp;  // Normal thresholds of the phase clock
    uint8_t ownDrawing;                          // draws through its row hook
};
extern const BossRules kBossRules[BOSS_UNITS];

// Per unit the Easy and ExcitedHard timings as a percentage of the Normal ones (Hard
// fights the Normal body).
struct BossTiming {
    int16_t easyPct, excitedPct;
};
extern const BossTiming kBossTiming[BOSS_UNITS];

// Sheet cells of the poses the shared frame shows (x, y, w, h in sheet pixels).
struct BossCell {
    int16_t x, y, w, h;
};
struct BossPoses {
    BossCell stand, hurt, recoil, guard, defeated;
};
extern const BossPoses kBossPoses[BOSS_UNITS];
