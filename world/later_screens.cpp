// The plain version of the maps' scene step until the story scenes are written. It is a
// weak symbol: the real one replaces it at link time, and this file then goes.
#include "core/map_state.h"
#include "core/run_state.h"
#include "player/hero.h"
#include "world/map_scenes.h"
#include "world/map_table.h"

// No scene is written yet: a map whose entry stopped the world for its opening scene gets
// it back at once, unless a talk, the menu, the inn, a special move's dim or her death holds it.
__attribute__((weak)) void RunMapScenes(int32_t map) {
    const MapInfo* m = FindMap(map);
    if (!m || m->entryLockUntilFlag == NO_FLAG || StoryFlags[m->entryLockUntilFlag]) return;
    if (!EventActive || MenuOpen || ShopActive || Hero.pauseFlash) return;
    if (Hero.life == HERO_COLLAPSING || Hero.life == HERO_DEAD) return;
    for (uint8_t talk : TalkSlot) {
        if (talk) return;
    }
    EventActive = 0;
    AdvanceLock = 0;
}
