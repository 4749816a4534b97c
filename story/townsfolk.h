// The townsfolk of the maps: figures, their talks, doors and the cards lying in the world.
// Slots 0-9 hold story characters, scene props and merchants (shown or hidden by story
// flags), 10-18 villagers, 19 the card of the map.
#pragma once
#include <cstdint>

#include "core/sprite_quad.h"

enum : int32_t {
    TOWNSFOLK_SLOTS = 20,
    TOWNSFOLK_STORY_SLOTS = 10,
    TOWNSFOLK_CARD_SLOT = 19,
    TOWNSFOLK_SIZE = 64,  // every figure is 64 x 64, one cell of the 8 x 8 townsfolk sheet
    STOCK_ROWS = 10,
};

// One figure: its quad (drawn with g_FiguresSheet) and its world position (top-left
// corner; screen x = x + ScrollX). Only shown figures are placed, drawn and addressed.
// Scenes move the story figures of slots 0-9 by their x and y and pose them with
// SetFolkCell; a scene that brings in or takes away a figure sets or clears `shown`.
struct TownsfolkFigure {
    SpriteQuad quad;
    float x, y;
    uint8_t shown;
};
struct Actor;

extern TownsfolkFigure TownsfolkTable[TOWNSFOLK_SLOTS];
extern int32_t TalkLine;               // line of the running talk, 0 at its first line
extern int32_t StockList[STOCK_ROWS];  // item kinds the shop offers (10 = an empty row)
// The travelling ninja master's boss record (he sells medicine in maps 55 and 154) while
// a map shows him, else null.
extern Actor* GuestActor;
// The card slot's spin clock and the map-55 night fade of the rest talk (0 when none runs).
extern int32_t CardSpinCount;
extern int32_t TalkFadeAlpha;

// Sets the quad to sheet cell `cell` (index c + 8 r), mirrored when faceLeft.
void SetFolkCell(SpriteQuad* q, int32_t cell, bool faceLeft);
// The twenty 64 x 64 townsfolk quads (every game start).
void InitTownsfolkQuads();
// Map entry (clears TalkSlot and TalkLine, shows the figures of the map under its flags),
// the run while the world runs (places figures, spins the card, Up against a figure or at
// a door), and drawing (every frame, also while the world is stopped).
void SpawnTownsfolk(int32_t map);
void RunTownsfolk(int32_t map);
void DrawTownsfolk(int32_t map);
// One frame of townsfolk talk `talk` while its TalkSlot entry is set.
void RunTownsfolkTalk(int talk);
