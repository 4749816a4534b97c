// Plain versions of the menu screens that are not built yet. They are weak symbols: the
// real screen takes their place at link time, and its line here then goes. The stand-in
// screens close at once so that play never gets stuck.
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "menus/ending.h"
#include "menus/ingame_menu.h"
#include "menus/inn_shop.h"
#include "menus/save_menu.h"

#define LATER_SCREEN __attribute__((weak))

LATER_SCREEN void SaveMenuEnter() {}
LATER_SCREEN void SaveMenuRun() {
    SaveMenuOpen = 0;
    EventActive = 0;
    SaveMenuStep = 0;
}
LATER_SCREEN void SaveMenuDraw() {}
LATER_SCREEN void LoadMenuEnter() {}
// Behaves as an empty slot: the game starts anew from the first map.
LATER_SCREEN void LoadMenuRun() {
    SaveMenuOpen = 0;
    SaveMenuStep = 0;
    MapState = 0;
}
LATER_SCREEN void LoadMenuDraw() {}
LATER_SCREEN void ResetSaveSlotCursor() {}
LATER_SCREEN bool RunInGameMenu() {
    return true;
}
LATER_SCREEN void InnEnter() {}
LATER_SCREEN bool InnRun() {
    return true;
}
LATER_SCREEN void ShopEnter() {}
LATER_SCREEN bool ShopRun() {
    return true;
}
LATER_SCREEN void PrepareEnding() {
    g_Frame = 10;
}
LATER_SCREEN void RunEnding() {}
LATER_SCREEN void RunCarryOverSlots() {}
