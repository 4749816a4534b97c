// The in-game menu opened with the space bar: items, status, growth chart, map and cards,
// information. It owns the item counts' use and the menu's own page state.
#pragma once
#include <cstdint>

enum : int32_t {
    MENU_PAGES = 5,
    MENU_PAGE_ITEMS = 0,
    MENU_PAGE_STATUS = 1,
    MENU_PAGE_GROWTH = 2,
    MENU_PAGE_MAP = 3,
    MENU_PAGE_INFO = 4,
    TRANSITION_WAIT_MAX = 10000,
};

// Menu state; not saved. All start at 0.
extern int32_t MenuPage;      // 0-4
extern int32_t ItemCursor;    // 0-9
extern int32_t markerPulse;   // 0-26, the growth chart's ring
extern int32_t cardWave;      // the flip wave of the found cards
extern int32_t cardWaveMode;  // 0 faces first, 1 backs first
extern int32_t markerAngle;   // 0-359, the you-are-here marker's turn
extern int32_t waitHold;      // frames Up or Down has been held on the information page

// One frame of the open menu; true on the frame it closes.
bool RunMenu();
// Uses one item of the kind when she has one: heals her by the kind's amount.
void UseItem(int32_t kind);
// What one item of the kind heals a heroine with this maxHp (0 for a kind outside 0-9).
int32_t ItemHeal(int32_t kind, int32_t maxHp);
// The cap of the kind's heal, or 0 for a kind without one.
int32_t ItemHealCap(int32_t kind);
