// The playthrough bot: a player program that plays the whole game through the real loop
// from a cold start. It reads only what the screen shows (the mode, her place, hit
// points, money, items, the story's progress, the fighters on screen) and answers with
// keys: through the splash and the title, along the story's legs, fighting the enemies it
// meets (or running past a crowd), training before the boss fights on trips out of the
// towns, resting at inns, buying at shops, saving at save points, picking up the cards,
// and after a death through the game over back to the title to load its last save.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "boss_steering.h"
#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "enemy_steering.h"
#include "menus/ending.h"
#include "menus/ingame_menu.h"
#include "menus/inn_shop.h"
#include "menus/item_kinds.h"
#include "menus/save_menu.h"
#include "menus/splash_title.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "player/hero.h"
#include "story/townsfolk.h"
#include "story/townsfolk_data.h"
#include "story_legs.h"

namespace playbot {

using namespace storylegs;

// What the bot is doing away from its leg: resting at an inn, buying at a shop, saving
// at a save point or picking up a card. Each has a place (a ScrollX range) on the map.
enum ErrandKind { NO_ERRAND, INN, SHOP, SAVE, CARD };
struct Errand {
    ErrandKind kind = NO_ERRAND;
    float lo = 0, hi = 0;  // the ScrollX range to stand in
    float y = -1000;       // the height the door wants, or any
    uint32_t frames = 0;
};

// The title's two ways on: a new game at a game level, or a slot loaded from the load menu.
enum TitlePlan { NEW_GAME, LOAD_SLOT };

struct Bot {
    Play route;
    int32_t gameLevel = LEVEL_NORMAL;
    TitlePlan plan = NEW_GAME;
    int slot = 0;       // the slot it saves to and loads from
    int carrySlot = 3;  // the slot the ending's carry-over is written to
    bool stopAtEnding = false;
    // The last save: the route as it stood then.
    bool saved = false;
    std::vector<Leg> savedLegs;
    size_t savedLeg = 0;
    size_t saveLegDone = size_t(-1);  // the leg on which the last save point was used
    int32_t saveMapDone = -1;
    bool quitAfterSave = false;  // give up after the next save and continue it from the title
    bool quitDone = false;
    Errand errand;
    int32_t errandMap = -1;
    std::vector<int32_t> skipped;  // maps whose errand it gave up this visit
    int32_t visitMap = -1;         // the map she is on; a new one begins a new visit
    bool shopDone = false;         // she has been to this map's shop this visit
    // Fighting the regular enemies.
    uint32_t engaged = 0;      // frames spent on the enemy it is fighting
    uint32_t ignoreUntil = 0;  // frame until which it walks past enemies
    // The menu for items.
    bool menuDone = false;
    // Counts and the record of the run.
    // A training trip from a town with an inn and a save point into the next map and back:
    // -1 none, 0 leaving the town, 1 out on the next map, 2 on the way back.
    int trip = -1;
    int32_t tripTown = -1, tripOut = -1, noTripTown = -1;
    int idleTrips = 0;  // trips in a row that found nobody to fight
    int tripDir = 1;    // the side she goes out by
    uint32_t tripFrames = 0;
    int32_t tripExp = 0;
    int trips = 0;
    int deaths = 0, loads = 0, saves = 0, innNights = 0, purchases = 0;
    bool endingChoice = false, inCarry = false, carryWritten = false, titleReachedAfterCarry = false;
    bool nextGameLoaded = false;
    uint32_t frames = 0, lastFrame = 0;
    std::vector<std::string> notes;  // errands given up, where Hard stopped
    std::string fault;
    bool fatal = false;
    // The ending's carried values, to compare with the next game.
    int32_t endLevel = 0, endMoney = 0, endItems[ITEM_KINDS] = {}, endCards[CARD_COUNT] = {};
    bool atTitle = false;  // the title was on screen since the last game
    bool down = false;     // she is collapsing or in the game over
    bool xHeld = false, keyHeld = false;
};

inline Bot g_Bot;

inline bool Pressing(bool* held) {
    *held = !*held;
    return *held;
}

// ---- what the screen shows ----

// The ScrollX range that puts her on the save point of this map, if it has one.
inline bool SavePointRange(float* lo, float* hi) {
    for (int c = 0; c < GRID_COLUMNS; ++c) {
        for (int r = 0; r < MAP_ROWS; ++r) {
            const float sx = float(c * TILE_SIZE) + ScrollX;
            if (DecorCellAt(sx, float(r * TILE_SIZE)) != SAVE_POINT_TILE) continue;
            const float target = 316.0f - float(c * TILE_SIZE);
            *lo = target - 8;
            *hi = target + 8;
            return true;
        }
    }
    return false;
}

inline const FolkDoor* DoorOf(uint8_t kind) {
    const TownsMap* m = FindTownsMap(MapState / 2);
    if (!m) return nullptr;
    for (const FolkDoor& d : m->doors)
        if (d.kind == kind) return &d;
    return nullptr;
}

inline int HealingItems() {
    int n = 0;
    for (int i = 0; i < ITEM_KINDS; ++i) n += ItemCounts[i];
    return n;
}

// How far ahead an enemy makes her stop to fight it.
constexpr float kEngageAhead = 160.0f;

// The nearest regular enemy on screen that stands in her way, or null.
inline const Actor* EnemyNear(int dir) {
    const Actor* best = nullptr;
    float bestGap = 1e9f;
    for (int k = 0; k < ENEMY_KINDS; ++k) {
        if (!enemysteer::PoolShown(k)) continue;
        for (int i = 0; i < EnemyCounts[k] && i < ENEMY_POOL_SIZE; ++i) {
            const Actor& a = EnemyPools[k][i];
            if (a.life != LIFE_ALIVE || a.hp <= 0) continue;
            // Only one on her own level: one up on a ledge is passed by.
            if (a.hitRect.bottom < Hero.hitRect.top + 8 || a.hitRect.top > Hero.hitRect.bottom - 8) continue;
            const float mid = (a.hitRect.left + a.hitRect.right) * 0.5f;
            const float heroMid = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f;
            const bool right = mid > heroMid;
            const float gap =
                right ? a.hitRect.left - Hero.hitRect.right : Hero.hitRect.left - a.hitRect.right;
            // Ahead within reach, or close behind her.
            const bool ahead = dir == 0 || (dir > 0) == right;
            if (gap > (ahead ? kEngageAhead : 48.0f)) continue;
            if (gap < bestGap) {
                bestGap = gap;
                best = &a;
            }
        }
    }
    return best;
}

// The fight under way is one the story ends before either side falls.
inline bool UnlosableFight() {
    const MapInfo* m = FindMap(MapState / 2);
    if (!m) return false;
    for (int i = 0; i < m->sceneCount; ++i) {
        const SceneInfo& s = SceneAt(m->scenes[i]);
        if (s.bossRow != SCENE_NO_ROW && !StoryFlags[m->scenes[i]] && EventSteps[m->scenes[i]] > 0)
            return s.fightEnd == FIGHT_UNLOSABLE;
    }
    return false;
}

// The level she trains to before each row's fight (found by playing each fight from a save
// at a range of levels): the first nine are won at the level she has on the way; from the
// mountain's fights on she wants about 25, and 30 for the last castle's.
constexpr int32_t kTrainLevel[21] = {0,  0,  0,  0,  0,  12, 16, 20, 24, 28, 28,
                                     30, 30, 30, 30, 36, 36, 45, 50, 60, 60};

// The level she trains to before the story's next boss fight (the fight the story does not
// let her win is skipped).
inline int32_t TrainingLevel() {
    for (int k = 0; k < SCENE_COUNT; ++k) {
        const SceneInfo& s = SceneAt(k);
        if (!SceneExists(k) || StoryFlags[k] || s.bossRow == SCENE_NO_ROW || s.fightEnd == FIGHT_UNLOSABLE)
            continue;
        return kTrainLevel[s.bossRow];
    }
    return 0;
}

// A scene of this map has begun and not yet set its flag (a fight that completes late): a
// save now would begin it again on loading.
inline bool SceneUnderWay() {
    const MapInfo* m = FindMap(MapState / 2);
    if (!m) return false;
    for (int i = 0; i < m->sceneCount; ++i)
        if (!StoryFlags[m->scenes[i]] && EventSteps[m->scenes[i]] > 0) return true;
    return false;
}

// ---- the screens ----

inline void SteerTitle(Bot& b, std::vector<uint8_t>* keys) {
    if (g_Frame != 1 || g_TitleAngle % 90 != 0) return;
    if (b.plan == LOAD_SLOT) {
        if (g_TitleAngle == 0 && Pressing(&b.keyHeld)) keys->push_back(VK_LEFT);
        if (g_TitleAngle == 270 && Pressing(&b.xHeld)) keys->push_back(VK_X);
        return;
    }
    if (g_TitleAngle != 0) {
        if (Pressing(&b.keyHeld)) keys->push_back(VK_RIGHT);
        return;
    }
    if (g_GameLevel != b.gameLevel) {
        if (Pressing(&b.keyHeld)) keys->push_back(g_GameLevel < b.gameLevel ? VK_DOWN : VK_UP);
        return;
    }
    if (Pressing(&b.xHeld)) keys->push_back(VK_X);
}

// The save and load screens: the cursor to the bot's slot, X, and C once saved.
inline void SteerSaveScreen(Bot& b, std::vector<uint8_t>* keys) {
    const int want = SaveMenuStep >= 2 && b.nextGameLoaded == false && b.carryWritten ? b.carrySlot : b.slot;
    if (!Pressing(&b.xHeld)) return;
    if (SaveMenu.slot != want) {
        keys->push_back(SaveMenu.slot < want ? VK_DOWN : VK_UP);
        return;
    }
    if (SaveMenuStep < 2 && SaveMenu.messageTimer > 0 && SaveMenu.message == SAVE_MESSAGE_DONE) {
        keys->push_back(VK_C);
        return;
    }
    keys->push_back(VK_X);
}

// How many of the best food she can buy she keeps.
constexpr int32_t kStock = 15;

inline void SteerInnShop(Bot& b, std::vector<uint8_t>* keys) {
    if (!Pressing(&b.xHeld)) return;
    if (ShopState <= 1) {  // the inn: stay (the first row)
        if (restAccepted == 0) keys->push_back(Shop.cursor == 0 ? VK_X : VK_UP);
        return;
    }
    // The shop: the best food she can pay for with money to spare (the rows go from the
    // least to the most healing), until she holds a stock of it.
    int best = 0;
    for (int row = 0; row < STOCK_ROWS; ++row)
        if (IsItemKind(StockList[row]) && ItemPrice(StockList[row]) + 500 <= Hero.money) best = row;
    if (IsItemKind(StockList[best]) && ItemCounts[StockList[best]] < kStock &&
        ItemPrice(StockList[best]) + 500 <= Hero.money) {
        keys->push_back(Shop.cursor == best ? VK_X : (Shop.cursor < best ? VK_DOWN : VK_UP));
        return;
    }
    keys->push_back(VK_C);
}

// The in-game menu: the items page, the first kind she holds, X until she is well, Space.
inline void SteerMenu(Bot& b, std::vector<uint8_t>* keys) {
    if (!Pressing(&b.xHeld)) return;
    if (MenuPage != MENU_PAGE_ITEMS) {
        keys->push_back(VK_LEFT);
        return;
    }
    const bool low = Hero.hp < Hero.maxHp * 6 / 10;
    if (low && HealingItems() > 0) {
        int best = 0;  // the kind that heals most
        for (int i = 0; i < ITEM_KINDS; ++i)
            if (ItemCounts[i] > 0 && ItemHeal(i, Hero.maxHp) >= ItemHeal(best, Hero.maxHp)) best = i;
        if (ItemCounts[best] == 0) best = ItemCursor;
        keys->push_back(ItemCursor == best ? VK_X : VK_DOWN);
        return;
    }
    keys->push_back(VK_SPACE);
}

// ---- the world ----

// Picks an errand on this map, if one is due.
inline void ChooseErrand(Bot& b) {
    Play& p = b.route;
    const Leg& leg = p.legs[p.leg];
    const int32_t map = MapState / 2;
    for (int32_t s : b.skipped)
        if (s == map) return;
    Errand e;
    const TownsfolkFigure& card = TownsfolkTable[TOWNSFOLK_CARD_SLOT];
    const FolkDoor* inn = DoorOf(DOOR_INN);
    const FolkDoor* shop = DoorOf(DOOR_SHOP);
    float lo, hi;
    if (card.shown) {
        e.kind = CARD;
        e.lo = 300 - card.x - 16;
        e.hi = 300 - card.x + 16;
        e.y = card.y;
    } else if (inn && Hero.money >= InnPrice && (b.innNights == 0 || Hero.hp < Hero.maxHp * 8 / 10)) {
        e = Errand{INN, inn->scrollMin, inn->scrollMax, inn->height};
    } else if (shop && !b.shopDone &&
               (b.purchases == 0 || (HealingItems() < 20 && Hero.money > 1000) ||
                (Hero.money > 20000 && ItemCounts[ITEM_KINDS - 1] < kStock))) {
        e = Errand{SHOP, shop->scrollMin, shop->scrollMax, shop->height};
    } else if (leg.kind == CROSS && b.saveMapDone != map && Hero.hp >= Hero.maxHp * 6 / 10 &&
               !SceneUnderWay() && SavePointRange(&lo, &hi)) {
        e = Errand{SAVE, lo, hi};  // saved only in good health: a save at the end of her strength is a trap
    }
    if (e.kind != NO_ERRAND) {
        b.errand = e;
        b.errandMap = map;
    }
}

inline void DropErrand(Bot& b, const char* why) {
    if (why) {
        static const char* const kNames[] = {"", "inn", "shop", "save", "card"};
        b.notes.push_back(std::string(kNames[b.errand.kind]) + " on map " + std::to_string(MapState / 2) +
                          " " + why);
        b.skipped.push_back(MapState / 2);
    }
    b.errand = Errand{};
}

inline void SteerErrand(Bot& b, std::vector<uint8_t>* keys) {
    Play& p = b.route;
    Errand& e = b.errand;
    const bool in = ScrollX >= e.lo && ScrollX <= e.hi;
    if (!in) {
        Walk(p, ScrollX > e.hi ? 1 : -1, keys, false);
        return;
    }
    if (e.kind == CARD) {  // a card up on a ledge is reached with a jump
        if (Hero.y > e.y + 40 && Standing()) keys->push_back(VK_C);
        if (Pressing(&b.keyHeld)) keys->push_back(VK_UP);
        return;
    }
    // Worn down on the way to the save point: no save (a save at the end of her strength
    // before a fight is a trap she cannot leave).
    if (e.kind == SAVE && Hero.hp < Hero.maxHp * 6 / 10) {
        DropErrand(b, nullptr);
        return;
    }
    if (e.y > -999 && Hero.y != e.y) {
        if (Hero.y > e.y) Walk(p, 0, keys, true);
        return;
    }
    if (Standing() && Pressing(&b.keyHeld)) keys->push_back(VK_UP);
}

// The regular enemies on her way: one alone she fights, past a crowd she runs.
inline bool SteerEnemyFight(Bot& b, uint32_t frame, int dir, std::vector<uint8_t>* keys) {
    if (frame < b.ignoreUntil) return false;
    // By a pit she does not stop to fight (a blow would push her in): the walk leaps it.
    for (float x = 332 - 128; x <= 332 + 128; x += 16)
        if (PitAt(x)) return false;
    // In a crowd, or worn down, she runs past, outpacing them; one alone she fights.
    if (dir != 0 && b.trip < 0 && (enemysteer::Crowd(320) >= 3 || Hero.hp < Hero.maxHp * 4 / 10))
        return enemysteer::Pass(dir, keys);
    const Actor* a = EnemyNear(dir);
    if (!a) {
        if (b.engaged > 0) --b.engaged;  // a moment out of sight does not start the count anew
        return dir != 0 && enemysteer::Pass(dir, keys);  // still no walking into a strike
    }
    // Out of reach (up on a ledge, across a pit), or a standoff on her way: she walks on.
    // Out training she keeps at it longer.
    if (++b.engaged > (b.trip < 0 ? 600u : 900u)) {
        b.engaged = 0;
        b.ignoreUntil = frame + (b.trip < 0 ? 600 : 300);
        return false;
    }
    enemysteer::Fight(*a, frame, keys);
    return true;
}

// The side she is walking to: her errand's (either), her trip's or her leg's.
inline int WayAhead(const Bot& b) {
    if (b.errand.kind != NO_ERRAND) return 0;
    if (b.trip >= 0) return b.trip < 2 ? b.tripDir : -b.tripDir;
    return b.route.legs[b.route.leg].dir;
}

// The keys of one frame, whatever the screen.
inline void Steer(uint32_t frame, std::vector<uint8_t>* keys, void*) {
    Bot& b = g_Bot;
    Play& p = b.route;
    // The enemies stand where the last frame placed them, before her step moved the world.
    static float lastScroll = 0;
    static int32_t lastState = -1;
    enemysteer::g_Lag = MapState == lastState ? ScrollX - lastScroll : 0;
    lastScroll = ScrollX;
    lastState = MapState;
    if (!b.fault.empty()) return;
    switch (g_Frame) {
        case 1:
            SteerTitle(b, keys);
            return;
        case 10:  // the ending: its choice carries everything over into the next game
            if (CarryOver.picture != ENDING_PICTURES - 1) return;
            b.endingChoice = true;
            if (b.stopAtEnding) return;
            if (!Pressing(&b.keyHeld)) return;
            if (CarryOver.cursor < 4 && CarryOver.carry[CarryOver.cursor] == 0) {
                keys->push_back(VK_RIGHT);
            } else if (CarryOver.cursor < 4) {
                keys->push_back(VK_DOWN);
            } else if (CarryOver.nextLevel != b.gameLevel) {
                keys->push_back(CarryOver.nextLevel < b.gameLevel ? VK_RIGHT : VK_LEFT);
            } else {
                b.endLevel = Hero.level;
                b.endMoney = Hero.money;
                for (int i = 0; i < ITEM_KINDS; ++i) b.endItems[i] = ItemCounts[i];
                for (int i = 0; i < CARD_COUNT; ++i) b.endCards[i] = CardFlags[i];
                keys->push_back(VK_Y);
            }
            return;
        case 11:
            if (!Pressing(&b.keyHeld)) return;
            keys->push_back(CarryOver.slot < b.carrySlot ? VK_DOWN : VK_X);
            return;
        case 3:
            break;
        default:
            return;
    }
    if (SaveMenuOpen) {
        SteerSaveScreen(b, keys);
        return;
    }
    if (MapState % 2 == 0 || Hero.life == HERO_DEAD || Hero.life == HERO_COLLAPSING) return;
    if (b.quitAfterSave && b.saved && !b.quitDone && !EventActive && !BossFight) {
        keys->push_back(VK_F1);  // gives up; the title continues the save
        b.quitDone = true;
        return;
    }
    if (ShopActive) {
        SteerInnShop(b, keys);
        return;
    }
    if (MenuOpen) {
        SteerMenu(b, keys);
        return;
    }
    if (EventActive) {  // a scene or a talk has the screen: each line gets its own press
        Tap(VK_X, &p.xHeld, keys);
        return;
    }
    if (p.done) return;
    // Low on hit points with something to eat: the menu.
    const bool low = Hero.hp < Hero.maxHp * (BossFight ? 3 : 4) / 10;
    if (low && HealingItems() > 0 && Hero.state == HERO_CONTROL && KeyHeld == 0) {
        if (Pressing(&b.keyHeld)) keys->push_back(VK_SPACE);
        return;
    }
    if (BossFight) {
        const int row = FightingRow();
        // A fight the story does not let her win nor lose, gone on long: she stops guarding
        // and lets it end, as a player who sees it cannot be won does.
        if (row >= 0 && UnlosableFight() && p.fightFrames > 6000) {
            if (frame % 48 < 40) keys->push_back(VK_Z);
            return;
        }
        if (row >= 0) bosssteer::SteerBossFight(row, frame, keys);
        static const bool bossTrace = getenv("MIRAVEL_BOT_BOSS") != nullptr;  // every fight frame
        if (bossTrace && row >= 0) {
            const Actor* w = BossOf(row);
            printf(
                "%u row %d st %d mt %d t %d hit %d hp %d x %.0f | her %.0f hp %d st %d life %d stam %d keys",
                frame, row, int(w->state), int(w->moveTimer), int(w->effectTimer[0]), int(w->hitTimer),
                int(w->hp), w->hitRect.left, Hero.hitRect.left, int(Hero.hp), int(Hero.state), int(Hero.life),
                int(Hero.stamina));
            for (uint8_t k : *keys) printf(" %d", int(k));
            printf("\n");
        }
        return;
    }
    const Leg& leg = p.legs[p.leg];
    // Up a stair she keeps jumping: a fight on its steps would drop her to the floor below.
    const bool climbing =
        leg.kind == CLIMB && MapState / 2 == leg.map && ScrollX >= leg.lo && ScrollX <= leg.hi;
    const bool fought = !climbing && SteerEnemyFight(b, frame, WayAhead(b), keys);
    if (fought) return;
    if (b.errand.kind == NO_ERRAND && MapState / 2 == leg.map && Standing() && b.trip < 0) ChooseErrand(b);
    if (b.errand.kind != NO_ERRAND) {
        SteerErrand(b, keys);
        return;
    }
    if (b.trip >= 0) {
        Walk(p, b.trip < 2 ? b.tripDir : -b.tripDir, keys, false);
        return;
    }
    SteerLeg(p, keys);
}

// ---- after each frame ----

// A scene of map `m` has yet to run: a trip there could begin it out of the story's order.
inline bool PendingScene(int32_t m) {
    const MapInfo* info = FindMap(m);
    if (!info) return false;
    for (int i = 0; i < info->sceneCount; ++i)
        if (SceneExists(info->scenes[i]) && !StoryFlags[info->scenes[i]]) return true;
    return false;
}

// The map the edge of map `from` on the side `dir` leads into now, or -1.
inline int32_t EdgeDest(int32_t from, int dir) {
    const MapInfo* info = FindMap(from);
    for (int e = 0; info && e < info->exitCount; ++e) {
        const MapExit& x = info->exits[e];
        if (x.kind == (dir > 0 ? EXIT_RIGHT : EXIT_LEFT) && StoryCondsHold(x.cond, CONDS_MAX)) return x.dest;
    }
    return -1;
}

// Below her training level, rested and saved in a town with an inn, she goes out into the
// next map of her way to fight its enemies (they come back each time she enters) and back;
// only into a map with enemies whose scenes are all behind her.
inline void StartTrip(Bot& b) {
    const Play& p = b.route;
    const Leg& leg = p.legs[p.leg];
    const int32_t here = MapState / 2;
    float lo, hi;
    if (leg.kind != CROSS || leg.map != here || b.saveMapDone != here || here == b.noTripTown ||
        !DoorOf(DOOR_INN) || !SavePointRange(&lo, &hi))
        return;
    if (Hero.hp < Hero.maxHp * 6 / 10 || Hero.level >= TrainingLevel()) return;
    // Not from a town whose scene is the story's next: walking about would begin it.
    for (int k = 0; k < SCENE_COUNT; ++k) {
        if (!SceneExists(k) || StoryFlags[k]) continue;
        if (SceneAt(k).map == here) return;
        break;
    }
    // The map over the edge ahead, else the one behind her: enemies, no scene to come, and
    // an edge back.
    for (int dir : {leg.dir, -leg.dir}) {
        const int32_t out = EdgeDest(here, dir);
        if (out < 0 || out == here || !FindEnemyGroup(out) || PendingScene(out)) continue;
        if (EdgeDest(out, -dir) != here) continue;
        b.trip = 0;
        b.tripDir = dir;
        b.tripTown = here;
        b.tripOut = out;
        b.tripFrames = 0;
        b.tripExp = Hero.level * 1000000 + Hero.exp;
        ++b.trips;
        static const bool trace = getenv("MIRAVEL_BOT_TRACE") != nullptr;
        if (trace)
            printf("%u trip from %d to %d, level %d\n", b.frames, int(here), int(out), int(Hero.level));
        return;
    }
}

// She is within 200 pixels of an edge or a drop of this map that leads elsewhere than
// `home`: a trip turns back there rather than stray into a map it might not leave.
inline bool NearExitAwayFrom(int32_t home) {
    const MapInfo* info = FindMap(MapState / 2);
    for (int e = 0; info && e < info->exitCount; ++e) {
        const MapExit& x = info->exits[e];
        if (x.kind != EXIT_LEFT && x.kind != EXIT_RIGHT && x.kind != EXIT_VERTICAL) continue;
        if (x.dest == home || !StoryCondsHold(x.cond, CONDS_MAX)) continue;
        if (ScrollX >= x.scrollMin - 200 && ScrollX <= x.scrollMax + 200) return true;
    }
    return false;
}

inline void FollowTrip(Bot& b) {
    const int32_t here = MapState / 2;
    if (++b.tripFrames > 30000) b.trip = b.tripFrames > 60000 ? -1 : 2;
    if (b.trip == 0 && here == b.tripOut) {
        b.trip = 1;
        b.tripFrames = 0;
    }
    // Out there she fights her way on for a while, then turns home (at once when worn down,
    // or if she strayed into a map beyond).
    if (b.trip == 0 && here != b.tripTown && here != b.tripOut) b.trip = 2;
    if (b.trip == 1 && (here != b.tripOut || Hero.hp < Hero.maxHp * 4 / 10 || b.tripFrames > 8000 ||
                        NearExitAwayFrom(b.tripTown)))
        b.trip = 2;
    if (b.trip == 2 && here == b.tripTown) {
        b.trip = -1;
        // Nothing to fight out there, three times: no more trips from this town.
        b.idleTrips = Hero.level * 1000000 + Hero.exp == b.tripExp ? b.idleTrips + 1 : 0;
        if (b.idleTrips >= 3) b.noTripTown = b.tripTown;
        b.saveMapDone = -1;  // rest and save again before going on
    }
}

// She went down (a death, or her own giving up): the route goes back to where the last
// save stood, and the title will load that save (or start anew without one).
inline void WentDown(Bot& b, bool gaveUp) {
    if (!gaveUp) ++b.deaths;
    b.atTitle = false;
    b.errand = Errand{};
    b.skipped.clear();
    b.trip = -1;
    b.plan = b.saved ? LOAD_SLOT : NEW_GAME;
    Play& p = b.route;
    if (b.saved) {
        p.legs = b.savedLegs;
        p.leg = b.savedLeg;
    } else {
        p.leg = 0;
    }
    p.legFrames = 0;
    p.tries = p.stuck = p.retreat = 0;
    p.fightRow = -1;
}

inline void OnFrame(uint32_t frame, void*) {
    Bot& b = g_Bot;
    Play& p = b.route;
    b.frames = frame;
    if (headless_FatalShown()) b.fatal = true;
    if (frame >= b.lastFrame || !b.fault.empty() || b.fatal) {
        sys_PostMessage(SYS_MSG_CLOSE, 0);
        return;
    }
    static const bool trace = getenv("MIRAVEL_BOT_TRACE") != nullptr;
    static const unsigned traceEvery =
        getenv("MIRAVEL_BOT_EVERY") ? unsigned(atoi(getenv("MIRAVEL_BOT_EVERY"))) : 250;
    if (trace && frame % traceEvery == 0)
        printf(
            "%u mode %d map %d scroll %.0f y %.0f hp %d/%d life %d lvl %d leg %zu errand %d ev %d boss %d "
            "$%d items %d\n",
            frame, int(g_Frame), int(MapState), ScrollX, Hero.y, int(Hero.hp), int(Hero.maxHp),
            int(Hero.life), int(Hero.level), p.leg, int(b.errand.kind), int(EventActive), int(BossFight),
            int(Hero.money), HealingItems());
    if (trace && frame % traceEvery == 0 && b.trip >= 0)
        printf("  trip %d town %d out %d\n", b.trip, int(b.tripTown), int(b.tripOut));
    // MIRAVEL_BOT_SHOTS=FROM:TO:EVERY (with the drawing device) writes /tmp/bot-FRAME.png.
    static const char* shots = getenv("MIRAVEL_BOT_SHOTS");
    unsigned from = 0, to = 0, every = 1;
    if (shots && sscanf(shots, "%u:%u:%u", &from, &to, &every) == 3 && frame >= from && frame <= to &&
        every > 0 && (frame - from) % every == 0) {
        const std::string path = "/tmp/bot-" + std::to_string(frame) + ".png";
        headless_SaveShot(path.c_str());
    }
    if (b.stopAtEnding && (b.endingChoice || (p.done && g_Frame == 3))) b.lastFrame = frame;
    // The carry-over slot screen closes once its slot is written.
    if (g_Frame == 11) b.inCarry = true;
    if (b.inCarry && g_Frame != 11) b.carryWritten = true;
    if (g_Frame == 1 && b.carryWritten && !b.titleReachedAfterCarry) {
        b.titleReachedAfterCarry = true;
        b.plan = LOAD_SLOT;
    }
    if (!b.carryWritten && g_Frame != 1 && !(g_Frame == 3 && (SaveMenuOpen || MapState % 2 == 0)))
        RecordFlags(p);  // (the ending's scene sets its flag as the ending takes the screen)
    if (g_Frame == 1) b.atTitle = true;
    if (g_Frame != 3) return;
    if (b.carryWritten) {  // the next game, continued from the carry-over slot
        if (MapState % 2 == 1 && !b.nextGameLoaded) {
            b.nextGameLoaded = true;
            b.lastFrame = frame + 60;  // a moment of the next game, then the checks
        }
        return;
    }
    if (SaveMenuOpen && SaveMenuStep < 2 && SaveMenu.messageTimer == SAVE_MESSAGE_FRAMES - 1 &&
        SaveMenu.message == SAVE_MESSAGE_DONE) {
        ++b.saves;
        if (trace)
            printf("%u saved on map %d at %.0f, hp %d, leg %zu\n", frame, int(MapState / 2), ScrollX,
                   int(Hero.hp), p.leg);
        b.saved = true;
        b.savedLegs = p.legs;
        b.savedLeg = p.leg;
        b.saveLegDone = p.leg;
        b.saveMapDone = MapState / 2;
        if (b.errand.kind == SAVE) DropErrand(b, nullptr);
        // Once the story is under way she stops and continues later from the title.
        if (StoryFlags[2] && !b.quitDone) b.quitAfterSave = true;
    }
    if (SaveMenuOpen && SaveMenuStep >= 2) return;
    if (b.plan == LOAD_SLOT && b.atTitle && MapState % 2 == 1 && !SaveMenuOpen) {  // a slot was loaded
        b.atTitle = false;
        ++b.loads;
        if (trace) printf("%u loaded: map %d at %.0f, leg %zu\n", frame, int(MapState / 2), ScrollX, p.leg);
        b.plan = NEW_GAME;
    }
    if (MapState % 2 == 0) return;
    static int32_t lastHp = 0, lastHeroState = 0;
    static const bool hitTrace = getenv("MIRAVEL_BOT_HITS") != nullptr;  // every blow she takes
    if (hitTrace && Hero.hp < lastHp && Hero.hp > 0 && !BossFight) {
        printf("%u hit on map %d at %.0f y %.0f: %d -> %d, state %d stamina %d trip %d;", frame,
               int(MapState / 2), ScrollX, Hero.y, int(lastHp), int(Hero.hp), int(lastHeroState),
               int(Hero.stamina), b.trip);
        for (int k = 0; k < ENEMY_KINDS; ++k)
            for (int i = 0; i < EnemyCounts[k] && i < ENEMY_POOL_SIZE; ++i) {
                const Actor& a = EnemyPools[k][i];
                if (a.life == LIFE_ALIVE && enemysteer::PoolShown(k) && enemysteer::GapTo(a) < 200)
                    printf(" k%d@%.0f,%.0f s%d t%d f%d", k + 1, a.hitRect.left, a.hitRect.top, int(a.state),
                           int(a.effectTimer[0]), int(a.facing));
            }
        printf("\n");
    }
    lastHp = Hero.hp;
    lastHeroState = Hero.state;
    const bool down = Hero.life == HERO_COLLAPSING || Hero.life == HERO_DEAD;
    if (down && !b.down && trace)
        printf("%u down on map %d at %.0f, y %.0f, hp %d, leg %zu, fight %d\n", frame, int(MapState / 2),
               ScrollX, Hero.y, int(Hero.hp), p.leg, p.fightRow);
    if (down && !b.down) WentDown(b, b.quitDone && b.loads == 0);
    b.down = down;
    if (down) return;
    if (MapState / 2 != b.visitMap) {
        b.visitMap = MapState / 2;
        b.skipped.clear();
        b.shopDone = false;
    }
    // The inn and the shop: a night or a purchase counted once it is over.
    static int32_t itemsBefore = -1;
    if (ShopActive && ShopState >= 2 && itemsBefore < 0) itemsBefore = HealingItems();
    if (!ShopActive && itemsBefore >= 0) {
        if (HealingItems() > itemsBefore) ++b.purchases;
        b.shopDone = true;
        itemsBefore = -1;
        if (b.errand.kind == SHOP) DropErrand(b, nullptr);
    }
    if (ShopActive && ShopState <= 1 && restAccepted && restReturning && restAlpha == 1) {
        ++b.innNights;
        if (b.errand.kind == INN) DropErrand(b, nullptr);
    }
    if (b.errand.kind == CARD && !TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown) DropErrand(b, nullptr);
    if (b.errand.kind != NO_ERRAND && b.errandMap != MapState / 2) DropErrand(b, nullptr);
    if (b.errand.kind != NO_ERRAND && !EventActive && ++b.errand.frames > 4000) DropErrand(b, "given up");
    if (p.done || EventActive || ShopActive || MenuOpen) {
        if (!EventActive) return;
    }
    bool started = false;
    const int row = TrackFight(p, &started);
    if (!p.fault.empty()) {
        b.fault = p.fault;
        return;
    }
    if (b.errand.kind != NO_ERRAND) return;  // the leg waits while she runs the errand
    if (b.trip >= 0) {
        FollowTrip(b);
        return;
    }
    StartTrip(b);
    if (b.trip >= 0) return;
    // Driven back over the edge she came in by (a push, a step back for breath), she walks
    // back the way she was going.
    const Leg& leg = p.legs[p.leg];
    const int32_t here = MapState / 2;
    if (leg.flag < 0 && here != leg.map && p.leg > 0 && here == p.legs[p.leg - 1].map &&
        (p.leg + 1 >= p.legs.size() || here != p.legs[p.leg + 1].map)) {
        // The leg that led here once more (through its door, across its map); after a
        // scene's leg, on across the map the way she was going.
        const Leg& before = p.legs[p.leg - 1];
        if (before.kind == DOOR || before.kind == CROSS) {
            --p.leg;
        } else {
            p.legs.insert(p.legs.begin() + long(p.leg), Cross(here, leg.dir));
        }
        p.legFrames = 0;
    }
    // A leg that takes long is a rocky one: she backs off from walls for a run-up.
    p.careful = p.legFrames > 900;
    FollowLegs(p, row);
    if (!p.fault.empty()) b.fault = p.fault;
    if (trace && !p.fault.empty())
        for (size_t i = p.leg > 3 ? p.leg - 3 : 0; i < p.leg + 3 && i < p.legs.size(); ++i)
            printf("  leg %zu: map %d kind %d dir %d\n", i, int(p.legs[i].map), int(p.legs[i].kind),
                   p.legs[i].dir);
    if (trace && p.legFrames > 11990 && p.legFrames < 12000)
        printf(
            "  stuck: state %d life %d ground %d vy %.1f stamina %d keyheld %d stuck %d tries %d engaged "
            "%u\n",
            int(Hero.state), int(Hero.life), int(Hero.fall.onGround), Hero.fall.vy, int(Hero.stamina),
            int(KeyHeld), p.stuck, p.tries, b.engaged);
}

}  // namespace playbot
