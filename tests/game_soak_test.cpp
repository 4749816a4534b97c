// The long soak of the whole game: the game runs in-process on the null device and a
// seeded director plays it episode after episode. It enters every map from every arrival
// with the story at a random point (a run of scenes done, a few other flags flipped, random
// cards, items, money, level and game level) and plays there like the world soak's random
// player, pressing X through every scene and talk that starts; it opens the in-game menu
// and turns its pages and uses items; it walks into inns and shops and buys or stays; it
// saves at save points into random slots, and gives up to reach the title and continue a
// saved slot; game overs and the ending lead on through the title. Every frame gets the
// world soak's checks, plus: no fatal box, no scene that stops moving while X is pressed,
// no world held for ever, every menu, inn, shop and save screen closes, a save writes the
// record the game holds and a load brings it back.
// MIRAVEL_LONG_SOAK_FRAMES sets the length (scripts/soak.sh runs 10^6), MIRAVEL_LONG_SOAK_SEED
// the seed.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "app/app.h"
#include "core/dice.h"
#include "menus/ending.h"
#include "menus/game_over.h"
#include "menus/ingame_menu.h"
#include "menus/inn_shop.h"
#include "menus/save_menu.h"
#include "menus/save_record.h"
#include "menus/splash_title.h"
#include "story/scene_engine.h"
#include "story/scene_table.h"
#include "story/townsfolk.h"
#include "story/townsfolk_data.h"
#include "world_game_start.h"
#include "world_soak.h"

namespace {

using namespace worldsoak;

enum : int32_t {
    SHORT_SOAK_FRAMES = 60000,  // the ctest run
    FIRST_FRAME = 3,            // the game has begun by this frame
    SCENE_STALL_FRAMES = 6000,  // a scene or talk with X pressed moves on well within this
    CLOSE_FRAMES = 1500,        // a menu, inn, shop or save screen closes within this
    TITLE_FRAMES = 3000,        // giving up reaches the title, and the title a game, within this
    BUSY_EXTRA_FRAMES = 8000,   // a scene or fight running when play ends goes on this long at most
    ENDING_FRAMES = 16000,      // the ending's pictures reach the choice within this
    HELD_FRAMES = 20000,        // the world held this long (by anything) is held for ever
    EPISODE_FRAMES = 40000,     // no episode runs this long
    TOP_GAME = 3,
    TOP_TITLE_ENTER = 0,
    TOP_TITLE = 1,
    TOP_ENDING_ENTER = 9,
    TOP_ENDING = 10,
    TOP_CARRY_OVER = 11,
    SAVE_POINT_TILE_VALUE = 9,
};

enum Episode { EP_PLAY, EP_MENU, EP_DOOR, EP_SAVE, EP_LOAD };
const char* const kEpisodeNames[] = {"play", "menu", "door", "save", "load"};

// A place to stand: a map, the camera and her height.
struct Spot {
    int32_t map;
    float scroll, y;
    uint8_t kind;  // a door's DoorKind, 0 for a save point
};

// Save points: one spot per run of save-point cells in a row of a map's decorations.
std::vector<Spot> SavePoints() {
    std::vector<Spot> out;
    for (int32_t i = 0; i < MapCount(); ++i) {
        const MapInfo* m = MapAt(i);
        const uint8_t* layers = MapLayers(m->number);
        if (!layers) continue;
        const uint8_t* decor = layers + MAP_ROWS * GRID_COLUMNS;
        for (int c = 0; c < GRID_COLUMNS; ++c) {
            bool here = false;
            for (int r = 0; r < MAP_ROWS; ++r)
                here = here || decor[r * GRID_COLUMNS + c] == SAVE_POINT_TILE_VALUE;
            bool before = false;
            for (int r = 0; c > 0 && r < MAP_ROWS; ++r)
                before = before || decor[r * GRID_COLUMNS + c - 1] == SAVE_POINT_TILE_VALUE;
            if (!here || before) continue;
            // Her column is (HERO_SCREEN_X + TILE_SIZE - scroll) / TILE_SIZE: stand her in this one.
            const float scroll = float(HERO_SCREEN_X + TILE_SIZE - c * TILE_SIZE - TILE_SIZE / 2);
            out.push_back(Spot{m->number, scroll, StandingY(m, scroll), 0});
        }
    }
    return out;
}

// The inn and shop doors of every map, stood in the middle of.
std::vector<Spot> Doors() {
    std::vector<Spot> out;
    for (int32_t i = 0; i < kTownsMapCount; ++i) {
        for (const FolkDoor& d : kTownsMaps[i].doors)
            if (d.kind == DOOR_INN || d.kind == DOOR_SHOP)
                out.push_back(
                    Spot{kTownsMaps[i].map, float(int((d.scrollMin + d.scrollMax) / 2)), d.height, d.kind});
    }
    return out;
}

struct Counts {
    uint64_t frames = 0;
    int arrivals = 0, menus = 0, itemsUsed = 0, inns = 0, innNights = 0, shops = 0, purchases = 0, saves = 0,
        loads = 0, newGames = 0, gameOvers = 0, endings = 0, carryOvers = 0, scenesStarted = 0,
        scenesDone = 0, fights = 0, missedSpots = 0;
    uint32_t longest = 0;  // frames of the longest episode, its kind and where it ended
    int longestKind = 0, longestMap = 0;
    std::set<size_t> arrivalsUsed;
    std::set<int32_t> mapsEntered;
};

struct LongSoak {
    std::mt19937 rng;
    uint32_t seed = 0;
    uint32_t lastFrame = 0;
    SoakProbe probe;
    std::vector<Arrival> arrivals;
    std::vector<size_t> order;  // arrivals in a shuffled order, played one after another
    size_t nextArrival = 0;
    std::vector<Spot> savePoints, doors;

    Episode episode = EP_PLAY;
    int episodesStarted = 0;
    bool lastKeysEmpty = true;  // nothing was held in the last frame: a key now is a fresh press
    bool sawLoadScreen = false;
    bool carryOn = false;  // at the ending's choice: Y, the carry-over slot, rather than N
    int32_t prevTop = TOP_GAME, prevGameOver = 0;
    uint32_t episodeFrame = 0;   // frames the episode has run
    uint32_t episodeLength = 0;  // frames of play it aims at
    bool stay = false;           // the next play goes on where she is (after a load)
    std::vector<HeadlessStep> script;
    size_t step = 0;
    uint32_t stepFrame = 0;
    int phase = 0;         // where a menu, door, save or load episode stands
    uint32_t phaseAt = 0;  // episode frame the phase began
    int32_t slot = 0;      // the slot saved or loaded, -1 for a new game
    int32_t level = 5;
    const Spot* spot = nullptr;
    int32_t moneyBefore = 0, itemsBefore = 0;

    int32_t savedRecord[SAVE_SLOTS][SAVE_VALUES];
    bool saved[SAVE_SLOTS] = {};

    // What the last frame left, to see what changed.
    uint8_t prevEvent = 0, prevBoss = 0;
    int32_t prevFlags[SCENE_COUNT] = {};
    bool sceneRunning[SCENE_COUNT] = {};
    uint64_t sceneSignature = 0;
    uint32_t sceneStill = 0;
    uint32_t heldFrames = 0;   // frames the world has been held in a row
    bool movedByGame = false;  // a warp or a load placed her since the last check

    Counts n;
    std::vector<std::string> faults;
    std::set<std::string> seenFaults;
};
LongSoak S;

void Fault(const std::string& kind, const std::string& detail) {
    std::ostringstream key;
    key << kind << " map " << MapState / 2 << " (" << kEpisodeNames[S.episode] << ")";
    if (!S.seenFaults.insert(key.str()).second || S.faults.size() > 60) return;
    std::ostringstream s;
    s << key.str() << " at frame " << headless_FrameCount() << ", episode frame " << S.episodeFrame
      << ", level " << Hero.level << ": " << detail << " [MapState " << MapState << ", ScrollX " << ScrollX
      << ", y " << Hero.y << ", EventActive " << int(EventActive) << ", BossFight " << int(BossFight) << "]";
    S.faults.push_back(s.str());
}

uint32_t Pick(uint32_t n) {
    return S.rng() % n;
}

// The story somewhere along the way: the scenes before a random one done, now and then a
// few other flags flipped, the arrival's own conditions, and cards, items, money and level to go.
void RandomStory(const Arrival* a, int32_t map) {
    for (int i = 0; i < STORY_FLAG_COUNT; ++i) StoryFlags[i] = EventSteps[i] = 0;
    // Half the time the story stands just before a scene of this map, so that scenes and
    // their fights start often; else anywhere.
    std::vector<uint32_t> here;
    for (int32_t k = 0; k < SCENE_COUNT; ++k)
        if (SceneExists(k) && SceneAt(k).map == map) here.push_back(uint32_t(k));
    uint32_t done = !here.empty() && Pick(2) ? here[Pick(uint32_t(here.size()))] : Pick(SCENE_COUNT + 1);
    // The exit she came through may need scenes done or not yet done: the run of scenes
    // done then reaches, or stops short of, them.
    uint32_t lowest = 0, highest = SCENE_COUNT;
    for (int i = 0; a && a->conds && i < CONDS_MAX; ++i) {
        const StoryCond& c = a->conds[i];
        if (c.index < 0 || c.index >= SCENE_COUNT) continue;
        if (c.kind == COND_FLAG_SET) lowest = std::max(lowest, uint32_t(c.index) + 1);
        if (c.kind == COND_FLAG_CLEAR) highest = std::min(highest, uint32_t(c.index));
    }
    done = std::max(lowest, std::min(done, highest));
    for (uint32_t k = 0; k < done; ++k) StoryFlags[k] = k == SCENE_NONE ? int32_t(Pick(2)) : 1;
    // Flags no scene sets are flipped now and then; the scenes' own flags stay in story
    // order, as play leaves them (a scene done before the one it follows is no state a
    // player can reach).
    if (Pick(3) == 0) {
        for (uint32_t i = 1 + Pick(5); i > 0; --i) {
            const uint32_t k = SCENE_COUNT + Pick(SAVE_STORY_FLAG_COUNT - SCENE_COUNT);
            StoryFlags[k] = 1 - StoryFlags[k];
        }
    }
    // Past the opening in any case: a record without flag 0 is the ending's carry-over,
    // which the load begins from the first map.
    StoryFlags[SCENE_OPENING] = 1;
    if (a) SetArrivalConds(*a);
    for (int i = 0; i < CARD_COUNT; ++i) CardFlags[i] = Pick(2);
    for (int i = 0; i < ITEM_KINDS; ++i) ItemCounts[i] = Pick(4) == 0 ? 0 : int32_t(Pick(30));
    g_GameLevel = int32_t(Pick(4));
    static const uint32_t kLevels[] = {5, 5, 12, 20, 45, 90, 140, 200};
    S.level = int32_t(kLevels[Pick(sizeof kLevels / sizeof kLevels[0])]);
    SetHeroLevel(uint32_t(S.level));
    RecomputeHeroStats();
    Hero.hp = Hero.maxHp;
    Hero.money = int32_t(Pick(60000));
}

// Sends the running game into a map, as an exit would (the world soak's warp).
void WarpTo(int32_t map, float scroll, float y) {
    GameOverCounter = 0;
    EventActive = 0;
    AdvanceLock = 0;
    MenuOpen = 0;
    SaveMenuOpen = 0;
    ShopActive = 0;
    MapState = 2 * map;
    ScrollX = scroll;
    PlaceHero(y);
    S.probe.sinceWarp = 0;
    S.probe.sinceEntry = 0;
    S.probe.lastMap = map;
    S.movedByGame = true;
    for (int k = 0; k < SCENE_COUNT; ++k) S.prevFlags[k] = StoryFlags[k];
    S.n.mapsEntered.insert(map);
}

bool InGameWorld() {
    return g_Frame == 3 && SaveMenuOpen == 0 && MapState >= 0 && MapState < 2 * MAP_NUMBER_LIMIT &&
           FindMap(MapState / 2) != nullptr;
}

// A scene or a talk holds the world: X moves its lines on.
bool StoryHolds() {
    return InGameWorld() && EventActive && !MenuOpen && !ShopActive && !Hero.pauseFlash &&
           GameOverCounter == 0;
}

void StartEpisode(Episode e) {
    if (S.episodeFrame > S.n.longest) {
        S.n.longest = S.episodeFrame;
        S.n.longestKind = S.episode;
        S.n.longestMap = MapState / 2;
    }
    S.episode = e;
    S.episodesStarted++;
    S.sawLoadScreen = false;
    S.episodeFrame = 0;
    S.phase = 0;
    S.phaseAt = 0;
    S.script.clear();
    S.step = 0;
    S.stepFrame = 0;
    if (e == EP_PLAY) {
        S.episodeLength = 200 + Pick(700);
        AppendPlay(&S.rng, S.episodeLength, &S.script);
        if (S.stay) {
            S.stay = false;
            return;
        }
        if (S.nextArrival >= S.order.size()) {
            std::shuffle(S.order.begin(), S.order.end(), S.rng);
            S.nextArrival = 0;
        }
        const size_t i = S.order[S.nextArrival++];
        const Arrival& a = S.arrivals[i];
        RandomStory(&a, a.map);
        WarpTo(a.map, a.scroll, a.y);
        S.n.arrivals++;
        S.n.arrivalsUsed.insert(i);
    } else if (e == EP_DOOR || e == EP_SAVE) {
        const std::vector<Spot>& spots = e == EP_DOOR ? S.doors : S.savePoints;
        S.spot = &spots[Pick(uint32_t(spots.size()))];
        RandomStory(nullptr, S.spot->map);
        WarpTo(S.spot->map, S.spot->scroll, S.spot->y);
        S.slot = int32_t(Pick(SAVE_SLOTS));
    } else if (e == EP_LOAD) {
        std::vector<int32_t> slots;
        for (int32_t s = 0; s < SAVE_SLOTS; ++s)
            if (S.saved[s]) slots.push_back(s);
        S.slot = slots.empty() ? -1 : slots[Pick(uint32_t(slots.size()))];
        S.carryOn = Pick(2) == 1;
    }
}

void NextEpisode() {
    // A fight still running cannot be walked out of: she gives up and continues a slot.
    if (BossFight) {
        StartEpisode(EP_LOAD);
        return;
    }
    // The first episodes try each kind once, so that a short soak covers them all.
    static const Episode kFirst[] = {EP_SAVE, EP_MENU, EP_DOOR, EP_PLAY, EP_LOAD, EP_DOOR, EP_SAVE, EP_DOOR};
    if (S.episodesStarted < int(sizeof kFirst / sizeof kFirst[0])) {
        StartEpisode(kFirst[S.episodesStarted]);
        return;
    }
    const uint32_t r = Pick(100);
    StartEpisode(r < 45 ? EP_PLAY : r < 60 ? EP_MENU : r < 75 ? EP_DOOR : r < 90 ? EP_SAVE : EP_LOAD);
}

// Presses `vk` only after a frame with nothing held, so that each press is a fresh one.
void Pulse(std::vector<uint8_t>* keys, uint8_t vk) {
    if (S.lastKeysEmpty) keys->push_back(vk);
}

// Closes whatever screen the random play opened (a seller's shop, a save point's screen).
bool CloseOpenScreens(std::vector<uint8_t>* keys) {
    if (SaveMenuOpen) {
        Pulse(keys, VK_C);
        return true;
    }
    if (ShopActive && ShopState >= 2) {
        Pulse(keys, VK_C);
        return true;
    }
    if (ShopActive) {
        if (restAccepted == 0) Pulse(keys, Shop.cursor == 0 ? VK_DOWN : VK_X);
        return true;
    }
    if (MenuOpen) {
        Pulse(keys, VK_SPACE);
        return true;
    }
    return false;
}

void PlayKeys(std::vector<uint8_t>* keys) {
    if (S.step < S.script.size()) {
        *keys = S.script[S.step].keys;
        if (++S.stepFrame >= S.script[S.step].frames) {
            S.step++;
            S.stepFrame = 0;
        }
    }
    if (StoryHolds()) {
        keys->clear();
        Pulse(keys, VK_X);
    } else if (S.episodeFrame > 20 && (ShopActive || SaveMenuOpen || MenuOpen)) {
        keys->clear();
        CloseOpenScreens(keys);
    }
    // Play ends once its length is up and no scene or fight runs (or they have run long).
    const bool busy = BossFight || StoryHolds();
    const bool over = S.episodeFrame >= S.episodeLength + (busy ? uint32_t(BUSY_EXTRA_FRAMES) : 0);
    if (over && !ShopActive && !SaveMenuOpen && !MenuOpen) NextEpisode();
}

void SetPhase(int phase) {
    S.phase = phase;
    S.phaseAt = S.episodeFrame;
}

uint32_t InPhase() {
    return S.episodeFrame - S.phaseAt;
}

void MenuKeys(std::vector<uint8_t>* keys) {
    static const uint8_t kMenuKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_X, VK_X};
    switch (S.phase) {
        case 0:  // wait for her to be free to open it
            if (InGameWorld() && !EventActive && !BossFight && KeyHeld == 0 && Hero.life == HERO_NORMAL) {
                keys->push_back(VK_SPACE);
                S.itemsBefore = 0;
                for (int i = 0; i < ITEM_KINDS; ++i) S.itemsBefore += ItemCounts[i];
                SetPhase(1);
            } else if (InPhase() > 200) {
                S.n.missedSpots++;
                StartEpisode(EP_PLAY);
            } else if (StoryHolds()) {
                Pulse(keys, VK_X);
            }
            break;
        case 1:  // pages, cursor and items for a while
            if (InPhase() == 2) {
                // A scene or a fight that took the world in the same frame keeps the menu shut.
                if (!MenuOpen && (EventActive || BossFight)) {
                    S.n.missedSpots++;
                    StartEpisode(EP_PLAY);
                    break;
                }
                if (!MenuOpen) {
                    Fault("menu", "Space did not open the menu");
                    StartEpisode(EP_PLAY);
                    break;
                }
                S.n.menus++;
                S.episodeLength = 10 + Pick(150);
            }
            if (InPhase() > 2) Pulse(keys, kMenuKeys[Pick(sizeof kMenuKeys)]);
            if (InPhase() > 2 + S.episodeLength) SetPhase(2);
            break;
        case 2:  // close it
            if (!MenuOpen) {
                int32_t items = 0;
                for (int i = 0; i < ITEM_KINDS; ++i) items += ItemCounts[i];
                S.n.itemsUsed += S.itemsBefore - items;
                NextEpisode();
            } else if (InPhase() > CLOSE_FRAMES) {
                Fault("menu", "Space does not close the menu");
                MenuOpen = 0;
                EventActive = 0;
                NextEpisode();
            } else {
                Pulse(keys, VK_SPACE);
            }
            break;
    }
}

void DoorKeys(std::vector<uint8_t>* keys) {
    static const uint8_t kShopKeys[] = {VK_UP, VK_DOWN, VK_DOWN, VK_X, VK_X};
    switch (S.phase) {
        case 0:  // Up at the door once the map runs; a scene on arrival is played first
            if (StoryHolds()) {
                Pulse(keys, VK_X);
                if (InPhase() > SCENE_STALL_FRAMES) NextEpisode();
            } else if (ShopActive) {
                S.moneyBefore = Hero.money;
                (S.spot->kind == DOOR_INN ? S.n.inns : S.n.shops)++;
                S.episodeLength = 6 + Pick(60);
                SetPhase(1);
            } else if (InPhase() > 40 || BossFight) {
                S.n.missedSpots++;
                StartEpisode(EP_PLAY);
            } else if (S.probe.sinceWarp > 4) {
                Pulse(keys, VK_UP);
            }
            break;
        case 1:  // choose and buy, or stay the night
            if (restAccepted == 0) Pulse(keys, kShopKeys[Pick(sizeof kShopKeys)]);
            if (InPhase() > S.episodeLength || !ShopActive) SetPhase(2);
            break;
        case 2:  // leave
            if (!ShopActive) {
                if (S.spot->kind == DOOR_SHOP && Hero.money < S.moneyBefore) S.n.purchases++;
                if (S.spot->kind == DOOR_INN && Hero.money < S.moneyBefore) S.n.innNights++;
                NextEpisode();
            } else if (InPhase() > CLOSE_FRAMES) {
                Fault(S.spot->kind == DOOR_INN ? "inn" : "shop", "does not close");
                ShopActive = 0;
                ShopState = 0;
                EventActive = 0;
                NextEpisode();
            } else {
                CloseOpenScreens(keys);
            }
            break;
    }
}

void SaveKeys(std::vector<uint8_t>* keys) {
    switch (S.phase) {
        case 0:  // Up on the save point
            if (StoryHolds()) {
                Pulse(keys, VK_X);
                if (InPhase() > SCENE_STALL_FRAMES) NextEpisode();
            } else if (SaveMenuOpen && SaveMenuStep == 1) {
                SetPhase(1);
            } else if (InPhase() > 40 || BossFight || ShopActive) {
                S.n.missedSpots++;
                StartEpisode(EP_PLAY);
            } else if (S.probe.sinceWarp > 4) {
                keys->push_back(VK_UP);
            }
            break;
        case 1:  // the cursor to the slot, then X
            if (InPhase() < 3) {
            } else if (SaveMenu.slot != S.slot) {
                Pulse(keys, SaveMenu.slot < S.slot ? VK_DOWN : VK_UP);
            } else if (S.lastKeysEmpty && SaveMenuLatch == 0) {
                keys->push_back(VK_X);
                SetPhase(2);
            }
            if (S.phase == 1 && InPhase() > 40) {
                Fault("save", "the cursor does not reach slot " + std::to_string(S.slot + 1));
                SetPhase(3);
            }
            break;
        case 2: {  // what was written is the record the screen holds
            if (InPhase() < 2) break;
            int32_t values[SAVE_VALUES];
            const SlotRead read = ReadSlotFile(S.slot, values);
            if (read != SLOT_READ_OK || SaveMenu.message != SAVE_MESSAGE_DONE ||
                std::memcmp(values, SaveMenu.buffer, sizeof values) != 0) {
                Fault("save", "slot " + std::to_string(S.slot + 1) + " does not hold the record saved");
            } else if (const SaveCheck check = CheckSaveRecord(values); check != SAVE_CHECK_OK) {
                Fault("save", "the load refuses the record just saved in slot " + std::to_string(S.slot + 1) +
                                  " (check " + std::to_string(check) + ", map state " +
                                  std::to_string(values[SAVE_MAP_STATE]) + ")");
            } else {
                std::memcpy(S.savedRecord[S.slot], values, sizeof values);
                S.saved[S.slot] = true;
                S.n.saves++;
            }
            SetPhase(3);
            break;
        }
        case 3:  // C leaves the screen
            if (!SaveMenuOpen) {
                NextEpisode();
            } else if (InPhase() > CLOSE_FRAMES) {
                Fault("save", "C does not close the save screen");
                SaveMenuOpen = 0;
                NextEpisode();
            } else {
                Pulse(keys, VK_C);
            }
            break;
    }
}

// Gives up (F1), waits for the title, turns its ring to the continue strip (or the new
// game strip) and loads the slot, then checks that the game stands where the slot says.
void LoadKeys(std::vector<uint8_t>* keys) {
    const int32_t target = S.slot < 0 ? 0 : 270;
    switch (S.phase) {
        case 0:  // give up, or see the ending through to the title
            if (g_Frame == TOP_TITLE) {
                SetPhase(1);
            } else if (g_Frame == TOP_ENDING_ENTER || g_Frame == TOP_ENDING) {
                if (InPhase() > ENDING_FRAMES) {
                    Fault("ending", "the choice does not lead on");
                    NextEpisode();
                }
                Pulse(keys, S.carryOn ? VK_Y : VK_N);
            } else if (g_Frame == TOP_CARRY_OVER) {
                // The slot the next game's record goes into no longer holds a saved game.
                S.saved[CarryOver.slot] = false;
                Pulse(keys, VK_X);
            } else if (StoryHolds()) {
                // She gives up once the scene has let go of the world; the scene's own
                // progress is watched by the stall check.
                Pulse(keys, VK_X);
                S.phaseAt = S.episodeFrame;
            } else if (InPhase() > TITLE_FRAMES && S.prevTop == TOP_GAME) {
                Fault("give up", "the title does not come back");
                NextEpisode();
            } else if (g_Frame == 3 && (ShopActive || SaveMenuOpen || MenuOpen)) {
                CloseOpenScreens(keys);
            } else if (g_Frame == 3 && Hero.life == HERO_NORMAL && InPhase() % 4 == 0) {
                keys->push_back(VK_F1);
            }
            break;
        case 1:  // the ring to the strip, then X
            // The ending's carry-over may have taken the slot chosen before it.
            if (S.slot >= 0 && !S.saved[S.slot]) {
                std::vector<int32_t> slots;
                for (int32_t s = 0; s < SAVE_SLOTS; ++s)
                    if (S.saved[s]) slots.push_back(s);
                S.slot = slots.empty() ? -1 : slots[Pick(uint32_t(slots.size()))];
            }
            if (g_Frame != 1) {
                SetPhase(2);
            } else if (InPhase() > TITLE_FRAMES) {
                Fault("title", "the ring does not reach " + std::to_string(target));
                SetPhase(2);
            } else if (g_TitleAngle % 90 == 0) {
                Pulse(keys, g_TitleAngle == target ? VK_X : VK_LEFT);
            }
            break;
        case 2:  // the load screen: the cursor to the slot, then X
            if (S.slot < 0) {
                if (g_Frame == 3 && InGameWorld()) {
                    S.n.newGames++;
                    for (int k = 0; k < SCENE_COUNT; ++k) S.prevFlags[k] = StoryFlags[k];
                    S.probe.lastMap = MapState / 2;
                    S.movedByGame = true;
                    S.stay = true;
                    StartEpisode(EP_PLAY);
                } else if (InPhase() > TITLE_FRAMES) {
                    Fault("title", "a new game does not begin");
                    NextEpisode();
                }
            } else if (g_Frame == 3 && SaveMenuOpen && SaveMenuStep == 3) {
                S.sawLoadScreen = true;
                Pulse(keys, SaveMenu.slot < S.slot ? VK_DOWN : SaveMenu.slot > S.slot ? VK_UP : VK_X);
            } else if (S.sawLoadScreen) {
                SetPhase(3);
            } else if (InPhase() > TITLE_FRAMES) {
                Fault("title", "the load screen does not open");
                NextEpisode();
            }
            break;
        case 3: {  // she stands where the slot says
            if (InPhase() < 3) break;
            const int32_t* rec = S.savedRecord[S.slot];
            if (g_Frame != 3 || SaveMenuOpen) {
                Fault("load", "slot " + std::to_string(S.slot + 1) + " did not load");
            } else if (MapState / 2 != rec[SAVE_MAP_STATE] / 2 || Hero.level != rec[SAVE_LEVEL]) {
                Fault("load", "slot " + std::to_string(S.slot + 1) + " loaded map " +
                                  std::to_string(MapState / 2) + " level " + std::to_string(Hero.level) +
                                  ", saved map " + std::to_string(rec[SAVE_MAP_STATE] / 2) + " level " +
                                  std::to_string(rec[SAVE_LEVEL]));
            } else {
                S.n.loads++;
                S.level = Hero.level;
            }
            S.probe.lastMap = MapState / 2;
            S.movedByGame = true;
            for (int k = 0; k < SCENE_COUNT; ++k) S.prevFlags[k] = StoryFlags[k];
            S.stay = g_Frame == 3;
            StartEpisode(EP_PLAY);
            break;
        }
    }
}

void DecideKeys(uint32_t frame, std::vector<uint8_t>* keys, void*) {
    keys->clear();
    if (frame <= FIRST_FRAME || headless_FatalShown()) return;
    if (frame == FIRST_FRAME + 1) NextEpisode();
    S.episodeFrame++;
    if (S.episodeFrame == EPISODE_FRAMES) {
        Fault("episode does not end",
              std::string(kEpisodeNames[S.episode]) + " phase " + std::to_string(S.phase));
        NextEpisode();
    }
    switch (S.episode) {
        case EP_PLAY:
            PlayKeys(keys);
            break;
        case EP_MENU:
            MenuKeys(keys);
            break;
        case EP_DOOR:
            DoorKeys(keys);
            break;
        case EP_SAVE:
            SaveKeys(keys);
            break;
        case EP_LOAD:
            LoadKeys(keys);
            break;
    }
    S.lastKeysEmpty = keys->empty();
}

// Scenes and talks that hold the world: which started, which finished, and whether the
// running one still moves.
void WatchStory() {
    uint64_t signature = uint64_t(TalkLine) * 1000003u;
    for (int k = 0; k < SCENE_COUNT; ++k) {
        const bool running = EventSteps[k] != 0 && StoryFlags[k] == 0;
        if (running && !S.sceneRunning[k]) S.n.scenesStarted++;
        S.sceneRunning[k] = running;
        if (StoryFlags[k] && !S.prevFlags[k] && S.episode != EP_LOAD) S.n.scenesDone++;
        S.prevFlags[k] = StoryFlags[k];
        signature = signature * 31 + uint64_t(uint32_t(EventSteps[k])) + uint64_t(StoryFlags[k]);
    }
    if (BossFight && !S.prevBoss) S.n.fights++;
    S.prevBoss = BossFight;
    const bool holds = StoryHolds() && !BossFight && S.episode != EP_MENU;
    S.sceneStill = holds && signature == S.sceneSignature ? S.sceneStill + 1 : 0;
    S.sceneSignature = signature;
    if (S.sceneStill == SCENE_STALL_FRAMES)
        Fault("scene stalled", "the world is held and X moves nothing on");
}

void OnFrame(uint32_t frame, void*) {
    S.n.frames = frame;
    if (frame == S.lastFrame) sys_PostMessage(SYS_MSG_CLOSE, 0);
    if (frame < FIRST_FRAME) return;
    if (headless_FatalShown()) {
        Fault("fatal box", headless_FatalCaption() + ": " + headless_FatalText());
        return;
    }
    // The game is left for the title only by a game over, and for the ending by a scene;
    // either way the soak goes on from the title.
    const int32_t top = g_Frame, wasTop = S.prevTop, wasGameOver = S.prevGameOver;
    S.prevTop = top;
    S.prevGameOver = GameOverCounter;
    if (top != TOP_GAME && wasTop == TOP_GAME && S.episode != EP_LOAD) {
        const bool gameOver = (top == TOP_TITLE_ENTER || top == TOP_TITLE) && wasGameOver > 0;
        const bool ending = top == TOP_ENDING_ENTER || top == TOP_ENDING;
        if (gameOver) S.n.gameOvers++;
        if (ending) S.n.endings++;
        if (!gameOver && !ending) Fault("left the game", "top mode " + std::to_string(top));
        StartEpisode(EP_LOAD);
    }
    if (top == TOP_CARRY_OVER && wasTop != TOP_CARRY_OVER) S.n.carryOvers++;
    // Any save, the random player's at a save point too, is what a later load must bring back.
    if (g_Frame == TOP_GAME && SaveMenuOpen && SaveMenuStep == 1 && SaveMenu.message == SAVE_MESSAGE_DONE &&
        SaveMenu.messageTimer == SAVE_MESSAGE_FRAMES - 1) {
        std::memcpy(S.savedRecord[SaveMenu.slot], SaveMenu.buffer, sizeof SaveMenu.buffer);
        S.saved[SaveMenu.slot] = true;
    }
    if (!InGameWorld()) return;
    S.probe.sinceWarp++;
    S.heldFrames = EventActive ? S.heldFrames + 1 : 0;
    if (S.heldFrames == HELD_FRAMES)
        Fault("world held", "menu " + std::to_string(MenuOpen) + " shop " + std::to_string(ShopActive) +
                                " life " + std::to_string(Hero.life));
    const bool moved = S.movedByGame || S.prevEvent || EventActive;
    S.movedByGame = false;
    S.prevEvent = EventActive;
    if (frame > FIRST_FRAME + 1 && GameOverCounter == 0) CheckFrame(&S.probe, Fault, moved);
    WatchStory();
    S.n.mapsEntered.insert(MapState / 2);
    // She is kept alive against blows outside the give-up, so that play goes on; a fall
    // out of the map still ends in a game over.
    if (S.episode == EP_LOAD) return;
    if (Hero.life == HERO_NORMAL && Hero.hp < Hero.maxHp / 2) Hero.hp = Hero.maxHp;
    if (S.level > 5 && Hero.state == HERO_CONTROL) Hero.gauge = HERO_GAUGE_FULL;
}

TEST(LongSoak, TheWholeGamePlaysSavesAndLoadsWithoutAFault) {
    const std::string data = std::string(MIRAVEL_BUILD_DIR) + "/DATA/AE00206.xml";
    ASSERT_EQ(access(data.c_str(), R_OK), 0) << "the build draws the pictures first";
    const std::string dir = GameDirWithBuiltData();
    ASSERT_FALSE(dir.empty());
    const std::string build = MIRAVEL_BUILD_DIR;
    {
        std::ifstream in(build + "/Save/SaveName.txt", std::ios::binary);
        std::ofstream(dir + "/Save/SaveName.txt", std::ios::binary) << in.rdbuf();
    }

    S = LongSoak{};
    const char* seedText = getenv("MIRAVEL_LONG_SOAK_SEED");
    S.seed = seedText ? uint32_t(strtoul(seedText, nullptr, 0)) : 0x5EED50A4u;
    SCOPED_TRACE("seed " + std::to_string(S.seed));
    S.rng.seed(S.seed);
    const char* framesText = getenv("MIRAVEL_LONG_SOAK_FRAMES");
    S.lastFrame = framesText && strtoul(framesText, nullptr, 10) > 0
                      ? uint32_t(strtoul(framesText, nullptr, 10))
                      : uint32_t(SHORT_SOAK_FRAMES);
    S.arrivals = AllArrivals();
    for (size_t i = 0; i < S.arrivals.size(); ++i) S.order.push_back(i);
    S.nextArrival = S.order.size();
    S.savePoints = SavePoints();
    S.doors = Doors();
    ASSERT_FALSE(S.savePoints.empty());
    ASSERT_FALSE(S.doors.empty());

    PrepareNewGameStart();
    ResetSaveSlotCursor();
    SeedDice(S.seed);
    HeadlessConfig c;
    c.nullDevice = true;
    c.frameHook = OnFrame;
    c.keysHook = DecideKeys;
    headless_Configure(c);
    const auto t0 = std::chrono::steady_clock::now();
    GameMain(dir.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::string all;
    for (const std::string& f : S.faults) all += f + "\n";
    const Counts& n = S.n;
    std::printf(
        "soak seed %u: %llu frames in %.1f s (%.0f frames/s); %d arrivals played (%zu of %zu distinct), %zu "
        "of "
        "%d maps run; %d saves, %d loads, %d new games, %d game overs, %d endings (%d carry-over screens); "
        "%d menus opened, %d items used; %d inns (%d nights), "
        "%d "
        "shops (%d purchases); %d scenes started, %d scene flags set by play, %d fights; %d spots "
        "missed; longest episode %u frames (%s, ending on map %d); %zu faults\n",
        S.seed, static_cast<unsigned long long>(n.frames), seconds, double(n.frames) / seconds, n.arrivals,
        n.arrivalsUsed.size(), S.arrivals.size(), n.mapsEntered.size(), MapCount(), n.saves, n.loads,
        n.newGames, n.gameOvers, n.endings, n.carryOvers, n.menus, n.itemsUsed, n.inns, n.innNights, n.shops,
        n.purchases, n.scenesStarted, n.scenesDone, n.fights, n.missedSpots, n.longest,
        kEpisodeNames[n.longestKind], n.longestMap, S.faults.size());
    EXPECT_EQ(headless_FrameCount(), S.lastFrame);
    EXPECT_TRUE(S.faults.empty()) << S.faults.size() << " faults:\n" << all;
    // The soak did what it is for, not only walk.
    EXPECT_GT(n.saves, 0);
    EXPECT_GT(n.loads, 0);
    EXPECT_GT(n.menus, 0);
    EXPECT_GT(n.inns + n.shops, 0);
    EXPECT_GT(n.scenesStarted, 0);
    EXPECT_GT(n.arrivals, 10);
    // A run long enough to go round every arrival has entered every map.
    if (n.arrivals > int(2 * S.arrivals.size())) {
        EXPECT_EQ(n.arrivalsUsed.size(), S.arrivals.size());
        EXPECT_EQ(int(n.mapsEntered.size()), MapCount());
    }
}

}  // namespace
