// Plain versions of the menu screens that are not built yet. They are weak symbols: the
// real screen takes their place at link time, and its line here then goes. The stand-in
// screens close at once so that play never gets stuck.
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "menus/gallery.h"
#include "menus/inn_shop.h"

#define LATER_SCREEN __attribute__((weak))

LATER_SCREEN void InnEnter() {}
LATER_SCREEN bool InnRun() {
    return true;
}
LATER_SCREEN void ShopEnter() {}
LATER_SCREEN bool ShopRun() {
    return true;
}
LATER_SCREEN void RunBossGallery() {}
LATER_SCREEN void RunGalleryFight() {}
