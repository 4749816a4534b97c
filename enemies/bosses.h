// The bosses: the records of the twenty fights and what maps do with them.
#pragma once
#include <cstdint>

// The boss records of the map's groups whose conditions hold (the map table's bosses).
void SpawnMapBosses(int32_t map);
void RunMapBosses(int32_t map);
void DrawMapBosses(int32_t map);
