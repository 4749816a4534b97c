// The numbers of every boss unit: spawn statistics, the shared frame's rules, the Easy and
// ExcitedHard timing stretch, and the sheet cells of the shared poses.
#include "enemies/boss_records.h"

// Sheets by the order of the game-start load (render/assets.cpp).
enum : int32_t {
    // Values run 0 to 19 in declaration order, and ResetBossBody uses a unit's sheet column from
    // kBossSpawn to index g_BossSheets with them. Inserting or reordering a name here shifts every
    // later index, so this list must keep the order of the load. There are twenty names for
    // twenty-one units because two units share a sheet.
    SHEET_553 = 0,
    SHEET_574,
    SHEET_236,
    // Units 3 and 9 both use this sheet, and their spawn rows are identical. BossRecord hands unit
    // 9 the record of unit 3, so both fights rebuild the same Actor from the same numbers.
    SHEET_085,
    SHEET_474,
    SHEET_354,
    SHEET_269,
    SHEET_512,
    SHEET_151,
    SHEET_191,
    SHEET_596,
    SHEET_305,
    SHEET_614,
    SHEET_436,
    SHEET_545,
    SHEET_461,
    // The core, unit 16, uses this sheet. For row 16, SpawnBoss spawns unit 15 first and then this
    // core.
    SHEET_522,
    SHEET_382,
    SHEET_270,
    SHEET_193,
};

// clang-format off
const BossSpawnSpec kBossSpawn[BOSS_UNITS] = {
    // body        insets l, r, t, b   floor cap  HP    atk def money jump  startY sheet  px    effect[0]
    {128, 128, 40, 28, 20, 0,  NO_BOSS_FLOOR, 7,  1782, 29, 1,  20, -1,  192, SHEET_553, 512,  192, 64},  // 0
    {64, 64,   28, 28, 7, 0,   NO_BOSS_FLOOR, 10, 2500, 31, 5,  20, -18, 192, SHEET_574, 512,  192, 64},  // 1
    {64, 64,   24, 32, 3, 0,   2,  12,  2677, 35, 7,  20, -20, 192, SHEET_236, 512,  64, 64},   // 2
    {64, 64,   24, 34, 18, 0,  20, 30,  5200, 41, 15, 20, -20, 192, SHEET_085, 512,  64, 64},   // 3
    {128, 128, 40, 40, 3, 0,   5,  15,  5500, 39, 10, 30, -12, 192, SHEET_474, 512,  192, 64},  // 4
    {64, 64,   24, 34, 18, 0,  10, 20,  5200, 32, 15, 20, -20, 192, SHEET_354, 512,  64, 64},   // 5
    {64, 64,   25, 31, 6, 0,   15, 25,  5010, 36, 14, 20, -20, 288, SHEET_269, 512,  64, 64},   // 6
    {64, 64,   25, 32, 4, 0,   16, 26,  5010, 41, 14, 20, -20, 288, SHEET_151, 512,  64, 64},   // 7
    {64, 64,   24, 34, 18, 0,  18, 28,  5443, 29, 18, 20, -20, 192, SHEET_512, 512,  64, 64},   // 8
    {64, 64,   24, 34, 18, 0,  20, 30,  5200, 41, 15, 20, -20, 192, SHEET_085, 512,  64, 64},   // 9 (record 3)
    {64, 64,   24, 34, 18, 0,  20, 30,  5622, 37, 15, 20, -12, 192, SHEET_191, 512,  64, 64},   // 10
    {64, 64,   20, 33, 3, 0,   30, 40,  5672, 24, 15, 20, -12, 288, SHEET_436, 512,  192, 64},  // 11
    {256, 256, 42, 42, 51, 74, 33, 43,  5472, 54, 11, 20, -12, 96,  SHEET_614, 1024, 192, 64},  // 12
    {64, 64,   24, 24, 7, 0,   38, 48,  5561, 24, 18, 20, -20, 192, SHEET_545, 512,  64, 64},   // 13
    {64, 64,   24, 24, 5, 0,   40, 50,  5736, 25, 15, 20, -15, 192, SHEET_461, 512,  64, 64},   // 14
    {64, 64,   24, 24, 8, 0,   45, 55,  5777, 28, 17, 20, -12, 192, SHEET_596, 512,  64, 64},   // 15
    {64, 64,   24, 24, 6, 28,  45, 55,  5777, 28, 17, 20, -8,  288, SHEET_522, 512,  64, 64},   // 16 core
    {64, 128,  15, 15, 10, 0,  48, 58,  5779, 28, 17, 20, -8,  224, SHEET_305, 512,  192, 64},  // 17
    {64, 64,   24, 24, 6, 0,   55, 65,  5879, 29, 19, 25, -12, 288, SHEET_193, 512,  64, 64},   // 18
    {64, 64,   24, 24, 5, 0,   80, 90,  5882, 29, 20, 25, -12, 192, SHEET_382, 512,  64, 64},   // 19
    {64, 64,   24, 24, 6, 0,   90, 100, 5912, 27, 18, 25, -12, 288, SHEET_270, 512,  64, 64},   // 20
};

// The rules are indexed by unit, not by record. Entry 9 therefore keeps its own timing even though
// it fights record 3's body: row 3 has approach 30 and windUp 30, while row 9 has 10 and 20.
// NO_GUARD fills the approach and windUp columns of every unit whose guard rule is GUARD_NEVER.
// Unit 12 is the only one pushed 32 on a clash, against 8 for the rest.
const BossRules kBossRules[BOSS_UNITS] = {
    // clash             push blow form          push jumpReq guard rule   approach windUp  own drawing
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_AFTER, 4,  1, GUARD_NEVER, NO_GUARD, NO_GUARD, 0},  // 0
    {CLASH_NONE,        8,  BLOW_PUSHED_AFTER, 4,  0, GUARD_NEVER, NO_GUARD, NO_GUARD, 0},  // 1
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_AFTER, 4,  0, GUARD_NEVER, NO_GUARD, NO_GUARD, 0},  // 2
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 30, 30,             0},  // 3
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_AFTER, 4,  0, GUARD_NEVER, NO_GUARD, NO_GUARD, 1},  // 4
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_ROW5,  30, NO_GUARD,       0},  // 5
    {CLASH_AFTER_BODY,  8,  BLOW_NO_PUSH,      0,  0, GUARD_NEVER, NO_GUARD, NO_GUARD, 0},  // 6
    {CLASH_NONE,        8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_ROW7,  60, NO_GUARD,       1},  // 7
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_ROW8,  60, 30,             1},  // 8
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 10, 20,             0},  // 9
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 15, 30,             0},  // 10
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 50, NO_GUARD,       0},  // 11
    {CLASH_BEFORE_BODY, 32, BLOW_PUSHED_AFTER, 4,  1, GUARD_NEVER, NO_GUARD, NO_GUARD, 1},  // 12
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 12, 0, GUARD_PLAIN, 15, 20,             0},  // 13
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 15, 30,             1},  // 14
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 40, 60,             1},  // 15
    {CLASH_NONE,        8,  BLOW_PUSHED_FIRST, 8,  1, GUARD_NEVER, NO_GUARD, NO_GUARD, 0},  // 16 core
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 40, 60,             1},  // 17
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 30, 60,             1},  // 18
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_PLAIN, 15, 30,             1},  // 19
    {CLASH_BEFORE_BODY, 8,  BLOW_PUSHED_FIRST, 8,  0, GUARD_NEVER, NO_GUARD, NO_GUARD, 1},  // 20
};

// Easy gives the player more time to read an attack; ExcitedHard leaves less. The big,
// slow bosses stretch least on Easy and shrink least on ExcitedHard.
const BossTiming kBossTiming[BOSS_UNITS] = {
    {150, 40},  // 0 (its own numbers are written out in its body)
    {140, 70},  // 1
    {150, 65},  // 2
    {150, 60},  // 3
    {130, 75},  // 4
    {150, 60},  // 5
    {140, 65},  // 6
    {140, 70},  // 7
    {140, 70},  // 8
    {150, 60},  // 9
    {140, 65},  // 10
    {150, 60},  // 11
    {130, 75},  // 12
    {140, 65},  // 13
    {140, 65},  // 14
    {140, 70},  // 15
    {140, 70},  // 16
    {140, 70},  // 17
    {140, 70},  // 18
    {140, 70},  // 19
    {140, 70},  // 20
};

// stand, hurt, recoil, guard, defeated
#define CELL64(c, r) {(c) * 64, (r) * 64, 64, 64}
// The five cells follow the pose order stand, hurt, recoil, guard, defeated. CELL64(c, r) turns a
// column and row into a pixel cell. For example, CELL64(7, 0) is {448, 0, 64, 64} and CELL64(6, 1)
// is {384, 64, 64, 64}.
#define STANDARD64 {CELL64(0, 0), CELL64(7, 0), CELL64(0, 1), CELL64(6, 0), CELL64(6, 1)}
// Units whose body is not 64 x 64 write their cells out in full, and each cell's size matches the
// unit's bodyW and bodyH in kBossSpawn. Unit 12's 256-pixel cells fit the fight body that
// GrowToFightBody gives it, not the 128-pixel first figure. StandInBossBody steps its walk and
// strike cells by stand.w. With w = 64 it walks at x 64 and 128 and strikes at 192; unit 0's
// 128-wide stand moves these to 128, 256 and 384. Units 1 and 16 reuse the hurt cell for recoil
// and the stand cell for guard.
const BossPoses kBossPoses[BOSS_UNITS] = {
    {{0, 0, 128, 128}, {128, 256, 128, 128}, {0, 256, 128, 128}, {0, 0, 128, 128}, {256, 256, 128, 128}},  // 0
    {CELL64(0, 0), CELL64(7, 0), CELL64(7, 0), CELL64(0, 0), CELL64(6, 1)},  // 1
    STANDARD64,  // 2
    STANDARD64,  // 3
    {{0, 0, 128, 128}, {384, 128, 128, 128}, {384, 128, 128, 128}, {0, 0, 128, 128}, {0, 256, 128, 128}},  // 4
    STANDARD64,  // 5
    STANDARD64,  // 6
    {CELL64(0, 0), CELL64(7, 0), CELL64(7, 0), CELL64(6, 0), CELL64(6, 1)},  // 7
    STANDARD64,  // 8
    STANDARD64,  // 9
    STANDARD64,  // 10
    STANDARD64,  // 11
    {{0, 0, 256, 256}, {256, 256, 256, 256}, {256, 256, 256, 256}, {0, 0, 256, 256}, {512, 256, 256, 256}},  // 12
    STANDARD64,  // 13
    STANDARD64,  // 14
    STANDARD64,  // 15
    {CELL64(0, 0), CELL64(7, 0), CELL64(7, 0), CELL64(0, 0), CELL64(6, 1)},  // 16 core
    {{0, 0, 64, 128}, {448, 0, 64, 128}, {0, 128, 64, 128}, {384, 0, 64, 128}, {64, 128, 64, 128}},  // 17
    STANDARD64,  // 18
    STANDARD64,  // 19
    STANDARD64,  // 20
};
#undef STANDARD64
#undef CELL64
// clang-format on
