// The save record: which value of the run sits at which index, the copy of the run into a
// record and back, the checks a record read from disk must pass, and the carry-over record.
#pragma once
#include <cstdint>

#include "core/save_file.h"

enum SaveIndex : int32_t {
    SAVE_LEVEL = 0,
    SAVE_GAUGE = 1,
    SAVE_Y = 2,
    SAVE_HP = 3,
    SAVE_MONEY = 4,
    SAVE_EXP = 5,
    SAVE_SCROLL_X = 6,
    SAVE_ITEMS = 7,         // 7 to 16
    SAVE_STORY_FLAGS = 18,  // 18 to 317: StoryFlags 0 to 299
    SAVE_STORY_FLAG_COUNT = 300,
    SAVE_MAP_STATE = 319,
    SAVE_SPARE_VALUES = 320,  // 320 to 324
    SAVE_COSTUME = 326,
    SAVE_GAME_LEVEL = 327,
    SAVE_CARDS = 328,  // 328 to 337
    SAVE_KEPT_VALUE = 339,
    SAVE_TRANSITION_WAIT = 340,
    SAVE_HINT_OPTION = 341,
    CARRY_OVER_Y = 8288,  // the y the carry-over record holds; the load places her anew
};

// A value of the record that the game only keeps: loaded from a slot and saved again.
extern int32_t SaveKeptValue;

// Copies the run into a record (positions truncated); reserved values are 0.
void FillSaveRecord(int32_t values[SAVE_VALUES]);

// What a load does with a record read from disk.
enum SaveCheck : int32_t {
    SAVE_CHECK_OK = 0,
    SAVE_CHECK_BAD_LEVEL = 1,       // hero level outside 1 to 200
    SAVE_CHECK_BAD_MAP = 2,         // not the run state of a map of the table
    SAVE_CHECK_BAD_COSTUME = 3,     // costume outside 0 to 2
    SAVE_CHECK_BAD_GAME_LEVEL = 4,  // game level outside 0 to 3
};
// Refuses a record whose level, map, costume or game level the game cannot use, and
// clamps the rest in place (counts 0-100, wait 0-10000, gauge, hit points, money and
// experience not below 0, positions on the screen, 0/1 flags).
SaveCheck CheckSaveRecord(int32_t values[SAVE_VALUES]);

// Copies a checked record into the run: MapState = index 319 - 1 (the saved map entered
// afresh), the derived values recomputed from the level and the cards, and a record with
// story flag 0 unset (a carry-over record) begun from the first map.
void ApplySaveRecord(const int32_t values[SAVE_VALUES]);

// Maximum hit points, attack and defence of level L with the cards now held; stamina full.
void RecomputeHeroStats();

// The choices of the ending for the next game.
struct CarryChoice {
    int32_t level, money, items, cards;  // 1 = carried
    int32_t gameLevel;                   // game level of the next game
};
// The record of a next game: the carried parts of the run, everything else at new-game
// values. The hero's statistics are set to level 5 first when the level is not carried.
void BuildCarryOverRecord(const CarryChoice& choice, int32_t values[SAVE_VALUES]);
