// The bosses: the records of the twenty-one fights, and what maps and fight hosts (the
// story scenes and the boss gallery) do with them. Fights are numbered by their gallery
// row 0-20; rows 3 and 9 fight the same record, and row 16 fights row 15's boss together
// with the core, which alone can be beaten.
#pragma once
#include <cstdint>

#include "core/actor.h"

enum : int32_t {
    BOSS_ROWS = 21,
};

// The record whose defeat ends the fight of `row` (row 16: the core); null outside 0-20.
Actor* BossOf(int32_t row);
// A fight's spawn of its row (rows 4 and 12 run both of their steps; row 16 spawns row
// 15's boss, then the core). A row outside 0-20 does nothing.
void SpawnBoss(int32_t row);
// The first spawn step of rows 4 and 12, which alone places the character in maps where it
// is only seen; the same as SpawnBoss for every other row.
void SpawnBossFigure(int32_t row);
// One frame of the fight's boss (row 16: row 15's boss, then the core) and its drawing.
void UpdateBoss(int32_t row);
// The row whose UpdateBoss ran last (-1 before any): the fight the snapshot reports.
int32_t LastUpdatedBossRow();
// The records of a row's fight: one, or two for row 16 (row 15's boss, then the core).
// Returns how many were written to out (at most 2); 0 for a row outside 0-20.
int32_t BossRecordsOfRow(int32_t row, const Actor** out);
// Puts the row's records where they stand in the world under the current camera: a scene
// moves and pans with world positions while no fight step places them.
void PlaceBossInView(int32_t row);
void DrawBoss(int32_t row);
// The fight's hit-point readout over the status panel: hp at (315, 390), the separator at
// (405, 390), maxHp at (437, 390).
void DrawBossReadout(int32_t row);
// The body shows its defeated cell, mirrored by its facing.
void ShowBossDefeated(int32_t row);

// The boss records of the map's groups whose conditions hold (the map table's bosses).
void SpawnMapBosses(int32_t map);
void RunMapBosses(int32_t map);
void DrawMapBosses(int32_t map);
