// The five pages of the in-game menu and the one drawing step they share.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "core/sprite_quad.h"

// Sizes, places, cuts (u0-u1, v0-v1 of the picture) and draws one piece with quad q.
void DrawMenuPiece(TextureSlot* slot, SpriteQuad* q, float w, float h, float x, float y, float u0, float u1,
                   float v0, float v1, int alpha);

enum : int32_t { PLACE_UNNAMED = 54 };  // the place of maps without a name of their own

// The place number of the map she is on (PLACE_UNNAMED where there is no map).
int32_t CurrentPlace();
// Reads the place names (the game start); without the file every name is "".
void LoadPlaceNames();
// The name of a place as the status screen shows it; "" for a number without a name.
const char* PlaceName(int32_t place);

// The time of day as the information page shows it (Shift_JIS).
void FormatMenuClock(const struct tm& t, char* out, size_t size);

void RunItemsPage();
void RunStatusPage();
void RunGrowthPage();
void RunMapPage();
void RunInfoPage();

// Held this frame, on the keyboard or the pad.
bool MenuUpDown();
bool MenuDownDown();
