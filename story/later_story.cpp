// Plain versions of the story's parts that are not built yet: weak symbols that the real
// ones replace at link time. No townsfolk stand anywhere; the switch works at once.
#include "story/scenes.h"
#include "story/townsfolk.h"

#define LATER_STORY __attribute__((weak))

LATER_STORY bool RunSwitchScene(int32_t) {
    return true;
}
