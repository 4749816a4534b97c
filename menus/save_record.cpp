#include "menus/save_record.h"

#include <cstring>
#include <initializer_list>

#include "core/map_state.h"
#include "core/run_state.h"
#include "player/hero.h"
#include "world/map_table.h"

int32_t SaveKeptValue;

namespace {

enum : int32_t {
    MAX_ITEM_COUNT = 100,
    MAX_TRANSITION_WAIT = 10000,
    MAX_HP = HERO_MAX_LEVEL * 500,
    MIN_SCROLL_X = -7360,  // the camera at the right end of a 250-tile map
    MIN_Y = -64,           // her body just above the screen
};

bool CardsHeld(std::initializer_list<int> cards) {
    for (int c : cards) {
        if (CardFlags[c] == 0) return false;
    }
    return true;
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

int32_t Bit(int32_t v) {
    return v != 0 ? 1 : 0;
}

// The map state a record holds is the run state 2N + 1 of a map N of the table.
bool IsSavedMapState(int32_t s) {
    return s > 0 && s % 2 == 1 && s < 2 * MAP_NUMBER_LIMIT && FindMap(s / 2) != nullptr;
}

}  // namespace

void FillSaveRecord(int32_t values[SAVE_VALUES]) {
    memset(values, 0, SAVE_BYTES);
    values[SAVE_LEVEL] = Hero.level;
    values[SAVE_GAUGE] = Hero.gauge;
    values[SAVE_Y] = static_cast<int32_t>(Hero.y);
    values[SAVE_HP] = Hero.hp;
    values[SAVE_MONEY] = Hero.money;
    values[SAVE_EXP] = Hero.exp;
    values[SAVE_SCROLL_X] = static_cast<int32_t>(ScrollX);
    for (int i = 0; i < ITEM_KINDS; ++i) values[SAVE_ITEMS + i] = ItemCounts[i];
    for (int i = 0; i < SAVE_STORY_FLAG_COUNT; ++i) values[SAVE_STORY_FLAGS + i] = StoryFlags[i];
    values[SAVE_MAP_STATE] = MapState;
    for (int i = 0; i < 5; ++i) values[SAVE_SPARE_VALUES + i] = Hero.spareValues[i];
    values[SAVE_COSTUME] = Hero.costume;
    values[SAVE_GAME_LEVEL] = g_GameLevel;
    for (int i = 0; i < CARD_COUNT; ++i) values[SAVE_CARDS + i] = CardFlags[i];
    values[SAVE_KEPT_VALUE] = SaveKeptValue;
    values[SAVE_TRANSITION_WAIT] = TransitionWait;
    values[SAVE_HINT_OPTION] = Hero.hintOption;
}

SaveCheck CheckSaveRecord(int32_t values[SAVE_VALUES]) {
    if (values[SAVE_LEVEL] < 1 || values[SAVE_LEVEL] > HERO_MAX_LEVEL) return SAVE_CHECK_BAD_LEVEL;
    // A record without story flag 0 begins at the first map whatever its map state says.
    if (values[SAVE_STORY_FLAGS] != 0 && !IsSavedMapState(values[SAVE_MAP_STATE])) return SAVE_CHECK_BAD_MAP;
    if (values[SAVE_COSTUME] < 0 || values[SAVE_COSTUME] > 2) return SAVE_CHECK_BAD_COSTUME;
    if (values[SAVE_GAME_LEVEL] < LEVEL_EASY || values[SAVE_GAME_LEVEL] > LEVEL_EXCITED_HARD) {
        return SAVE_CHECK_BAD_GAME_LEVEL;
    }
    values[SAVE_GAUGE] = Clamp(values[SAVE_GAUGE], 0, HERO_GAUGE_FULL);
    values[SAVE_HP] = Clamp(values[SAVE_HP], 1, MAX_HP);
    // Money and experience have no ceiling in play; only a negative amount is damage.
    values[SAVE_MONEY] = Clamp(values[SAVE_MONEY], 0, INT32_MAX);
    values[SAVE_EXP] = Clamp(values[SAVE_EXP], 0, INT32_MAX);
    values[SAVE_SCROLL_X] = Clamp(values[SAVE_SCROLL_X], MIN_SCROLL_X, 0);
    // The carry-over record's y is far below the screen; the load places her anew then.
    if (values[SAVE_STORY_FLAGS] != 0) values[SAVE_Y] = Clamp(values[SAVE_Y], MIN_Y, HERO_GROUND_Y);
    for (int i = 0; i < ITEM_KINDS; ++i)
        values[SAVE_ITEMS + i] = Clamp(values[SAVE_ITEMS + i], 0, MAX_ITEM_COUNT);
    for (int i = 0; i < SAVE_STORY_FLAG_COUNT; ++i)
        values[SAVE_STORY_FLAGS + i] = Bit(values[SAVE_STORY_FLAGS + i]);
    for (int i = 0; i < CARD_COUNT; ++i) values[SAVE_CARDS + i] = Bit(values[SAVE_CARDS + i]);
    values[SAVE_TRANSITION_WAIT] = Clamp(values[SAVE_TRANSITION_WAIT], 0, MAX_TRANSITION_WAIT);
    values[SAVE_HINT_OPTION] = Bit(values[SAVE_HINT_OPTION]);
    return SAVE_CHECK_OK;
}

void RecomputeHeroStats() {
    const int32_t L = Hero.level;
    Hero.maxHp = CardsHeld({2, 3, 4}) ? L * 500 : L * 329;
    Hero.attack = CardsHeld({6, 7, 8}) ? L * 50 : L * 46;
    Hero.defence = CardsHeld({0, 1, 5, 9}) ? L * 11 : L * 9;
    Hero.stamina = L * 10;
}

void ApplySaveRecord(const int32_t values[SAVE_VALUES]) {
    Hero.level = values[SAVE_LEVEL];
    Hero.gauge = values[SAVE_GAUGE];
    Hero.y = static_cast<float>(values[SAVE_Y]);
    Hero.hp = values[SAVE_HP];
    Hero.money = values[SAVE_MONEY];
    Hero.exp = values[SAVE_EXP];
    ScrollX = static_cast<float>(values[SAVE_SCROLL_X]);
    for (int i = 0; i < ITEM_KINDS; ++i) ItemCounts[i] = values[SAVE_ITEMS + i];
    for (int i = 0; i < SAVE_STORY_FLAG_COUNT; ++i) StoryFlags[i] = values[SAVE_STORY_FLAGS + i];
    // A record without story flag 0 starts at the first map (below); its map state is never
    // checked, so it is not read at all (it may hold any number, even the lowest).
    MapState = StoryFlags[0] != 0 ? values[SAVE_MAP_STATE] - 1 : 0;
    for (int i = 0; i < 5; ++i) Hero.spareValues[i] = values[SAVE_SPARE_VALUES + i];
    Hero.costume = values[SAVE_COSTUME];
    g_GameLevel = values[SAVE_GAME_LEVEL];
    for (int i = 0; i < CARD_COUNT; ++i) CardFlags[i] = values[SAVE_CARDS + i];
    SaveKeptValue = values[SAVE_KEPT_VALUE];
    TransitionWait = values[SAVE_TRANSITION_WAIT];
    Hero.hintOption = values[SAVE_HINT_OPTION];
    RecomputeHeroStats();
    // Her hit points never stand above the maximum her level and cards give: the carry-over
    // record keeps the finished run's maximum, which the cards it does not carry may not reach.
    if (Hero.hp > Hero.maxHp) Hero.hp = Hero.maxHp;
    if (StoryFlags[0] == 0) {
        PlaceHero(HERO_GROUND_Y);
        MapState = 0;
    }
}

void BuildCarryOverRecord(const CarryChoice& choice, int32_t values[SAVE_VALUES]) {
    if (!choice.level) {
        Hero.level = 5;
        RecomputeHeroStats();
    }
    memset(values, 0, SAVE_BYTES);
    values[SAVE_LEVEL] = Hero.level;
    values[SAVE_Y] = CARRY_OVER_Y;
    values[SAVE_HP] = Hero.maxHp;
    values[SAVE_MONEY] = choice.money ? Hero.money : 3000;
    for (int i = 0; i < ITEM_KINDS; ++i) {
        values[SAVE_ITEMS + i] = choice.items ? ItemCounts[i] : (i == 0 ? 10 : 0);
    }
    for (int i = 0; i < 5; ++i) values[SAVE_SPARE_VALUES + i] = Hero.spareValues[i];
    values[SAVE_GAME_LEVEL] = choice.gameLevel;
    for (int i = 0; i < CARD_COUNT; ++i) values[SAVE_CARDS + i] = choice.cards ? CardFlags[i] : 0;
    values[SAVE_KEPT_VALUE] = SaveKeptValue;
    values[SAVE_TRANSITION_WAIT] = TransitionWait;
    values[SAVE_HINT_OPTION] = Hero.hintOption;
}
