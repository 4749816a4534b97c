// The townsfolk of the maps: figures, their talks, doors and the cards lying in the world.
#pragma once
#include <cstdint>

// The twenty 64 x 64 townsfolk quads (every game start).
void InitTownsfolkQuads();
// Map entry, run and drawing of the map's townsfolk (maps whose row lists them).
void SpawnTownsfolk(int32_t map);
void RunTownsfolk(int32_t map);
void DrawTownsfolk(int32_t map);
// One frame of townsfolk talk `talk` while its TalkSlot entry is set.
void RunTownsfolkTalk(int talk);
