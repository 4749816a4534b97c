// Plain versions of the map boss hooks until they are built: weak symbols that the real
// ones replace at link time. No boss stands in any map yet.
#include "enemies/bosses.h"

#define LATER_BOSSES __attribute__((weak))

LATER_BOSSES void SpawnMapBosses(int32_t) {}
LATER_BOSSES void RunMapBosses(int32_t) {}
LATER_BOSSES void DrawMapBosses(int32_t) {}
