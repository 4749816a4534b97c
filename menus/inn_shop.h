// The inn and the shop, opened at their doors, by merchants and by sellers' talks. Both
// draw over the standing map while ShopActive holds the world still.
#pragma once
#include <cstdint>

#include "core/sprite_quad.h"

// The record the inn and the shop share; drawn with g_InnShopTex.
struct ShopRecord {
    SpriteQuad window;   // the inn's 320 x 256 window, or the shop's 640 x 480 one
    SpriteQuad plate;    // the inn's 160 x 96 price plate, or the shop's 32 x 32 row icon
    SpriteQuad pointer;  // the 32 x 32 cursor
    int32_t cursor;      // inn: 0 stay, 1 leave; shop: the row 0-9
};
extern ShopRecord Shop;

// The inn's night: all 0 while no stay is under way.
extern int32_t restAccepted;   // 1 from the accepting frame until the inn closes
extern int32_t restAlpha;      // 0-255, the black overlay
extern int32_t restReturning;  // 1 once the overlay has reached full black

void InnEnter();
bool InnRun();  // true when closed
void ShopEnter();
bool ShopRun();  // true when closed
