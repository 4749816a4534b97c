// Plain versions of the story's parts that are not built yet: weak symbols that the real
// ones replace at link time. No townsfolk stand anywhere.
#include "story/townsfolk.h"

#define LATER_STORY __attribute__((weak))

LATER_STORY void InitTownsfolkQuads() {}
LATER_STORY void SpawnTownsfolk(int32_t) {}
LATER_STORY void RunTownsfolk(int32_t) {}
LATER_STORY void DrawTownsfolk(int32_t) {}
LATER_STORY void RunTownsfolkTalk(int) {}
