// Plain versions of the menu screens that are not built yet. They are weak symbols: the
// real screen takes their place at link time, and its line here then goes.
#include "menus/gallery.h"

#define LATER_SCREEN __attribute__((weak))

LATER_SCREEN void RunBossGallery() {}
LATER_SCREEN void RunGalleryFight() {}
