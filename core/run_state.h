// Run values shared by many areas: the story progress, the world-stop flags, the items
// and cards, the game level.
#pragma once
#include <cstdint>

enum : int32_t { STORY_FLAG_COUNT = 1000, ITEM_KINDS = 10, CARD_COUNT = 10 };

extern int32_t StoryFlags[STORY_FLAG_COUNT];  // flag k = 1 once scene k has completed
extern int32_t EventSteps[STORY_FLAG_COUNT];  // step counter of scene k
extern uint8_t BossFight;                     // a boss fight runs
extern uint8_t EventActive;                   // the world is stopped
extern uint8_t KeyHeld;                       // an action key was down at the end of the last frame
extern uint8_t AdvanceLock;                   // X may not advance a dialogue line
extern int32_t ItemCounts[ITEM_KINDS];        // 0-100 of each recovery item
extern int32_t CardFlags[CARD_COUNT];         // 1 = hanafuda card found

enum : int32_t {
    LEVEL_EASY = 0,
    LEVEL_NORMAL = 1,
    LEVEL_HARD = 2,
    LEVEL_EXCITED_HARD = 3,
    PROGRESS_MARK_CLEARED = 777,  // cleared above Easy: the boss gallery strip exists
};

extern int32_t g_GameLevel;  // 0 Easy, 1 Normal, 2 Hard?, 3 ExcitedHard
