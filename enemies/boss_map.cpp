// The bosses of the maps: entering a fight's map sets its boss record up (rows 4 and 12
// take only their first step; the fight's host takes the second), and maps 41 and 57 show
// row 17's boss in its small 64 x 64 body. Outside fights the characters are moved and
// drawn by the story scenes as their props, so the map's run and draw hooks leave them be.
#include "enemies/boss_records.h"
#include "enemies/bosses.h"

namespace {

struct FightMap {
    int16_t map;
    int8_t row;
};

// The map where each row's fight is fought.
const FightMap kFightMaps[] = {
    {3, 0},    {7, 1},    {11, 2},   {18, 3},   {15, 4},   {24, 5},   {36, 6},
    {41, 7},   {51, 8},   {54, 9},   {53, 10},  {14, 11},  {73, 12},  {99, 13},
    {105, 14}, {141, 15}, {135, 16}, {147, 17}, {147, 18}, {160, 19}, {161, 20},
};

}  // namespace

void SpawnMapBosses(int32_t map) {
    for (const FightMap& f : kFightMaps) {
        if (f.map == map) SpawnBossFigure(f.row);
    }
    if (map == 41 || map == 57) InitQuad(&BossRow17.a.body, 64, 64, 255);
}

void RunMapBosses(int32_t) {}

void DrawMapBosses(int32_t) {}
