// The tile layers and the backdrop quad of the play field, and their drawing.
#pragma once
#include "render/quad.h"

extern SpriteQuad TileQuadA;     // reused for every collision cell
extern SpriteQuad TileQuadB;     // reused for every decoration cell
extern SpriteQuad BackdropQuad;  // 640 x 384
// The tile sheets and backdrop pictures are g_TileSheetA, g_TileSheetB and
// g_BackdropPictures (render/game_textures.h).

// Resets the tile quads and the backdrop quad (every map entry).
void ResetScenery();
// First tile column drawn for the current ScrollX: one before the first visible one.
int FirstTileColumn();
// The heroine's walking scroll, then both tile layers.
void ScrollAndDrawTiles();
