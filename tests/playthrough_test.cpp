// The whole game played by the playthrough bot from a cold start: the splash, the title,
// a new game, every scene in story order, every boss fight, the cards, an inn night, a
// purchase, a save and a load from the title, the ending and its carry-over slot, and the
// next game continued from that slot. MIRAVEL_BOT_DRAW=1 plays it with the drawing
// device instead of the null one, to time the software renderer.
// Each test is one run of GameMain. A run that stops mid-scene leaves the program's state as
// it was (a fresh process starts from zero), so ctest runs each test in a process of its own;
// run together in one process they keep the order below.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/dice.h"
#include "core/shell.h"
#include "enemies/boss_records.h"
#include "menus/ending.h"
#include "menus/game_over.h"
#include "menus/save_menu.h"
#include "menus/splash_title.h"
#include "playthrough_bot.h"
#include "render/game_textures.h"
#include "runner_util.h"
#include "save_slot_util.h"
#include "story/scene_engine.h"
#include "story/scene_table.h"
#include "world/map_table.h"
#include "world_game_start.h"
#include "world_test_device.h"

namespace {

using namespace playbot;

std::vector<Leg> WholeStory() {
    std::vector<Leg> legs;
    for (const auto& part : {FirstAct(), SecondAct(), ThirdAct(), WayHome(), LastCastle()})
        legs.insert(legs.end(), part.begin(), part.end());
    return WithCardDetours(legs);
}

// The values a fresh process starts with, so that GameMain begins at the splash.
void ColdStart() {
    PrepareColdStart();
    SaveMenuStep = 0;
    MenuOpen = 0;
    ShopActive = 0;
    EventActive = 0;
    BossFight = 0;
    CarryOver = CarryOverRecord{};
    EndingLatch = 1;
    CarryOverLatch = 1;
    // The boss records as a fresh process has them (an earlier run may stop mid-fight).
    for (Actor& a : BossPlain) a = Actor{};
    BossRow8 = SparkBoss{};
    BossRow17 = FinBoss{};
    BossRow18 = BombBoss{};
    BossRow20 = BombBoss{};
    // No talk or line left running by an earlier run.
    for (uint8_t& t : TalkSlot) t = 0;
    TalkLine = 0;
    AdvanceLock = 0;
    KeyHeld = 0;
    for (int i = 0; i < STORY_FLAG_COUNT; ++i) StoryFlags[i] = EventSteps[i] = 0;
    for (int k = 0; k < SCENE_COUNT; ++k) SceneCounters[k] = SceneCountAtStart(k);
    SeedDice(1);
}

struct GameRun {
    double seconds = 0;
    std::string dir;
};

// A save of the story's state at `map` (flags below `firstFlag` set, `cards` cards, the
// progress mark the story has set by then) at the level a player has there, as the game
// writes it, in slot 0 of `dir`: the bot continues it from the title.
void WriteStartSlot(const std::string& dir, int32_t map, int firstFlag, int cards, int32_t level,
                    int32_t mark) {
    std::vector<int32_t> v = saveslot::PlainRecord(map);
    v[saveslot::LEVEL] = level;
    v[saveslot::HP] = level * (cards >= 5 ? 500 : 329);
    v[saveslot::MONEY] = 20000;
    v[saveslot::SCROLL_X] = -64;
    for (int f = 0; f < firstFlag; ++f) v.at(size_t(saveslot::STORY_FLAGS + f)) = 1;
    for (int c = 0; c < CARD_COUNT; ++c) v[size_t(saveslot::CARDS + c)] = c < cards;
    v[saveslot::ITEMS + ITEM_KINDS - 1] = kStock;  // the stock of the best food the bot keeps
    ASSERT_TRUE(saveslot::WriteSlot(dir, 0, v));
    const int32_t m = mark;
    ASSERT_TRUE(
        saveslot::WriteBytes(dir + "/Save/LoadData.dat", std::string(reinterpret_cast<const char*>(&m), 4)));
}

// Plays `legs` on `level` until the bot is done, stuck or out of frames; with a start slot
// in `dir` the bot continues it from the title instead of starting a new game.
GameRun PlayGame(int32_t level, std::vector<Leg> legs, uint32_t lastFrame, bool stopAtEnding = false,
                 std::string dir = "", int firstFlag = 0) {
    GameRun run;
    const bool fromSlot = !dir.empty();
    run.dir = fromSlot ? dir : GameDirWithBuiltData();
    g_Bot = Bot{};
    if (fromSlot) {
        g_Bot.plan = LOAD_SLOT;
        g_Bot.saved = true;
        g_Bot.savedLegs = legs;
    }
    g_Bot.gameLevel = level;
    g_Bot.route.legs = std::move(legs);
    g_Bot.route.firstFlag = firstFlag;
    g_Bot.route.lastFlag = 75;
    g_Bot.lastFrame = lastFrame;
    g_Bot.stopAtEnding = stopAtEnding;
    ColdStart();
    HeadlessConfig c;
    const char* draw = getenv("MIRAVEL_BOT_DRAW");
    c.nullDevice = !(draw && draw[0] == '1');
    // The virtual clock goes on from the runs before in this process, as a clock does: the
    // game keeps times of its own (a scene's music, the ending) from earlier runs.
    static uint32_t clock = 0;
    c.clockStart = clock;
    c.frameHook = OnFrame;
    c.keysHook = Steer;
    headless_Configure(c);
    const auto t0 = std::chrono::steady_clock::now();
    GameMain(run.dir.c_str());
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    clock += 16 * (g_Bot.frames + 100);
    const Bot& b = g_Bot;
    printf("  %s: %u frames in %.1f s (%.0f frames/s, %s device); leg %zu of %zu, map %d, level %d\n",
           level == LEVEL_EASY     ? "Easy"
           : level == LEVEL_NORMAL ? "Normal"
                                   : "Hard",
           b.frames, run.seconds, b.frames / (run.seconds > 0 ? run.seconds : 1),
           c.nullDevice ? "null" : "software", b.route.leg, b.route.legs.size(), int(MapState / 2),
           int(Hero.level));
    int cards = 0;
    for (int i = 0; i < CARD_COUNT; ++i) cards += CardFlags[i] != 0;
    printf("  deaths %d, saves %d, loads %d, inn nights %d, purchases %d, cards %d, training trips %d\n",
           b.deaths, b.saves, b.loads, b.innNights, b.purchases, cards, b.trips);
    printf("  cards held:");
    for (int i = 0; i < CARD_COUNT; ++i)
        if (CardFlags[i]) printf(" %d", i);
    printf("\n%s", b.route.fights.c_str());
    for (const std::string& n : b.notes) printf("  note: %s\n", n.c_str());
    return run;
}

std::string Seen(const Play& p) {
    std::string s;
    for (int f : p.flagsSeen) s += " " + std::to_string(f);
    return s;
}

// The scene flags from `first` in story order (flag 22 is an exit's, not a scene's).
std::vector<int> SceneOrder(int first, int last) {
    std::vector<int> want;
    for (int f = first; f <= last; ++f)
        if (f != SCENE_NONE) want.push_back(f);
    return want;
}

// The flags seen are the story's in order, as far as the bot got.
void ExpectStoryOrder(const Play& p, int first) {
    const std::vector<int> want = SceneOrder(first, 75);
    ASSERT_LE(p.flagsSeen.size(), want.size());
    EXPECT_EQ(p.flagsSeen, std::vector<int>(want.begin(), want.begin() + long(p.flagsSeen.size())))
        << Seen(p);
}

// Its budget of frames: MIRAVEL_BOT_FRAMES, or `plain`.
uint32_t Budget(uint32_t plain) {
    const char* f = getenv("MIRAVEL_BOT_FRAMES");
    return f ? uint32_t(atol(f)) : plain;
}

// The progress marks the story sets on the way: 5 with scene 36, 8 with scene 50, 10 with
// scene 67 when every card is held.
void ExpectMarks(const Play& p) {
    for (size_t i = 0; i < p.flagsSeen.size(); ++i) {
        const int f = p.flagsSeen[i];
        if (f == 36 || f == 50 || f == 67) {
            EXPECT_EQ(p.marks[i], f == 36 ? 5 : f == 50 ? 8 : 10) << "scene " << f;
        }
    }
}

// The next game, continued from the carry-over slot: the carried level, money, items and
// cards, its chosen level, a new story on map 0.
void ExpectCarried(const Bot& b, const std::string& dir) {
    EXPECT_EQ(Hero.level, b.endLevel);
    EXPECT_EQ(Hero.money, b.endMoney);
    for (int i = 0; i < ITEM_KINDS; ++i) EXPECT_EQ(ItemCounts[i], b.endItems[i]) << "item " << i;
    for (int i = 0; i < CARD_COUNT; ++i) EXPECT_EQ(CardFlags[i], b.endCards[i]) << "card " << i;
    EXPECT_EQ(g_GameLevel, b.gameLevel);
    EXPECT_EQ(StoryFlags[0], 0);
    EXPECT_EQ(MapState / 2, 0);
    const std::vector<int32_t> slot = saveslot::ReadSlot(dir, b.carrySlot);
    ASSERT_EQ(slot.size(), 500u);
    EXPECT_EQ(slot[saveslot::LEVEL], b.endLevel);
}

// The last castle, continued from a save at its first hall (scene 70 done, every card, at
// the level a player has there): its fights, the ending and its choice with everything
// carried over, the carry-over slot, and the next game continued from that slot.
TEST(Playthrough, TheLastCastleToTheEndingAndTheNextGame) {
    const std::string dir = GameDirWithBuiltData();
    WriteStartSlot(dir, 160, 71, CARD_COUNT, 90, 10);
    const GameRun run = PlayGame(LEVEL_NORMAL, LastCastle(), Budget(200000), false, dir, 71);
    const Bot& b = g_Bot;
    ASSERT_FALSE(b.fatal) << headless_FatalCaption() << ": " << headless_FatalText();
    EXPECT_TRUE(b.fault.empty()) << b.fault << "\n  flags:" << Seen(b.route);
    EXPECT_EQ(b.route.flagsSeen, SceneOrder(71, 75)) << Seen(b.route);
    EXPECT_TRUE(b.endingChoice);
    EXPECT_TRUE(b.carryWritten);
    // Cleared above Easy: the mark 777 opens the gallery strip.
    EXPECT_EQ(runnertest::ReadFile(dir + "/Save/LoadData.dat"), std::string("\x09\x03\0\0", 4));
    ASSERT_TRUE(b.nextGameLoaded);
    ExpectCarried(b, dir);
}

// Scene 67's two ways, from a save at the great gate (scenes 0-66 done): with nine cards
// the last fight closes the story and the ending follows; with all ten the story leads on
// (the mark 10) to scene 68 at the weavers' village.
TEST(Playthrough, SceneSixtySevenEndsWithNineCardsAndLeadsOnWithTen) {
    for (int cards : {int(CARD_COUNT) - 1, int(CARD_COUNT)}) {
        SCOPED_TRACE(cards);
        const std::string dir = GameDirWithBuiltData();
        WriteStartSlot(dir, 147, 67, cards, 62, 8);
        std::vector<Leg> legs = {Wait(147, 67)};
        if (cards == CARD_COUNT) legs.push_back(Wait(112, 68));
        PlayGame(LEVEL_NORMAL, legs, Budget(120000), true, dir, 67);
        const Bot& b = g_Bot;
        ASSERT_FALSE(b.fatal) << headless_FatalCaption() << ": " << headless_FatalText();
        EXPECT_TRUE(b.fault.empty()) << b.fault;
        ASSERT_GE(b.route.flagsSeen.size(), 1u);
        EXPECT_EQ(b.route.flagsSeen[0], 67);
        if (cards < CARD_COUNT) {
            EXPECT_TRUE(b.endingChoice);
            EXPECT_EQ(b.route.flagsSeen.size(), 1u) << Seen(b.route);
        } else {
            EXPECT_FALSE(b.endingChoice);
            EXPECT_EQ(b.route.flagsSeen, SceneOrder(67, 68)) << Seen(b.route);
            EXPECT_EQ(b.route.marks[0], 10);
        }
    }
}

// A card on a raised alcove: she climbs to it on her way across the keep's inner chambers,
// presses Up and reads its line, and the card is hers.
TEST(Playthrough, ACardOnTheWayIsPickedUp) {
    const std::string dir = GameDirWithBuiltData();
    WriteStartSlot(dir, 19, 12, 0, 20, 0);
    PlayGame(LEVEL_NORMAL, {Cross(19, 1), Reach(14, 1, -2436)}, Budget(60000), true, dir, 12);
    const Bot& b = g_Bot;
    ASSERT_FALSE(b.fatal) << headless_FatalCaption() << ": " << headless_FatalText();
    EXPECT_TRUE(b.fault.empty()) << b.fault;
    EXPECT_TRUE(b.route.done) << "not across the keep";
    EXPECT_EQ(CardFlags[2], 1);
    for (int c = 0; c < CARD_COUNT; ++c) {
        if (c != 2) {
            EXPECT_EQ(CardFlags[c], 0) << c;
        }
    }
}

// A probe for tuning the steering, skipped unless MIRAVEL_PROBE="SCENE LEVEL [GAMELEVEL]" is
// set: the story's legs on the map of scene SCENE (a fight), from a save there at LEVEL with
// the scenes before it done; it prints how the fight went.
TEST(Playthrough, ProbeOneScene) {
    const char* probe = getenv("MIRAVEL_PROBE");
    int scene = 0, level = 0, gameLevel = LEVEL_NORMAL;
    if (!probe || sscanf(probe, "%d %d %d", &scene, &level, &gameLevel) < 2)
        GTEST_SKIP() << "no MIRAVEL_PROBE";
    const std::vector<Leg> whole = WholeStory();
    size_t at = whole.size();
    for (size_t i = 0; i < whole.size() && at == whole.size(); ++i)
        if (whole[i].kind == WAIT && whole[i].flag == scene) at = i;
    // A scene she meets crossing its map: the first crossing of that map.
    for (size_t i = 0; i < whole.size() && at == whole.size(); ++i)
        if (whole[i].kind == CROSS && whole[i].map == SceneAt(scene).map) at = i;
    ASSERT_LT(at, whole.size()) << "no leg waits for scene " << scene;
    size_t from = at;
    while (from > 0 && whole[from - 1].map == whole[at].map) --from;
    const std::string dir = GameDirWithBuiltData();
    WriteStartSlot(dir, whole[from].map, scene, 0, level, 0);
    // She stands where an exit from the west brings her onto the map.
    for (int32_t m = 0; m < 200; ++m) {
        const MapInfo* info = FindMap(m);
        for (int e = 0; info && e < info->exitCount; ++e) {
            const MapExit& x = info->exits[e];
            if (x.dest != whole[from].map || x.arriveScroll != -64 || x.keepY) continue;
            std::vector<int32_t> v = saveslot::ReadSlot(dir, 0);
            v[saveslot::Y] = int32_t(x.arriveY);
            v[saveslot::GAME_LEVEL] = gameLevel;
            ASSERT_TRUE(saveslot::WriteSlot(dir, 0, v));
            m = 200;
            break;
        }
    }
    PlayGame(gameLevel, std::vector<Leg>(whole.begin() + long(from), whole.begin() + long(at) + 1),
             Budget(60000), true, dir, scene);
    printf("  probe scene %d at level %d: %s\n", scene, level,
           !g_Bot.route.flagsSeen.empty() && g_Bot.route.flagsSeen[0] == scene ? "done" : "NOT done");
}

// A cold-start run on `level` to the ending: every scene in order, every boss fight won
// (she trains towards each fight's level in the maps round the towns), all ten cards (five
// on her way, five on detours), so scene 67 leads on to the last castle; the marks 5, 8
// and 10; the ending, its choice, the carry-over slot and the next game. Cleared above
// Easy, the mark 777 is written.
GameRun PlayToTheEnding(int32_t level) {
    const GameRun run = PlayGame(level, WholeStory(), Budget(8000000));
    const Bot& b = g_Bot;
    EXPECT_FALSE(b.fatal) << headless_FatalCaption() << ": " << headless_FatalText();
    if (!b.fault.empty()) printf("  stopped: %s\n", b.fault.c_str());
    printf("  flags:%s\n", Seen(b.route).c_str());
    ExpectStoryOrder(b.route, 0);
    EXPECT_TRUE(b.fault.empty()) << b.fault;
    EXPECT_EQ(b.route.flagsSeen, SceneOrder(0, 75)) << Seen(b.route);
    ExpectMarks(b.route);
    for (int i = 0; i < CARD_COUNT; ++i) EXPECT_EQ(b.endCards[i], 1) << "card " << i;
    EXPECT_TRUE(b.endingChoice);
    EXPECT_TRUE(b.carryWritten);
    const std::string mark = runnertest::ReadFile(run.dir + "/Save/LoadData.dat");
    if (level == LEVEL_EASY) {
        EXPECT_NE(mark, std::string("\x09\x03\0\0", 4));
    } else {
        EXPECT_EQ(mark, std::string("\x09\x03\0\0", 4));
    }
    EXPECT_TRUE(b.nextGameLoaded);
    if (b.nextGameLoaded) ExpectCarried(b, run.dir);
    return run;
}

// Easy from a cold start: the same player, the enemies' and bosses' levels capped.
TEST(Playthrough, EasyFromAColdStartPlaysTheStoryInOrder) {
    PlayToTheEnding(LEVEL_EASY);
}

// From a cold start on Normal: the title by keys, the opening, the story to the ending and
// the next game, and on the way an inn night, a purchase, saves, a give-up and a continue
// from the title's load menu.
TEST(Playthrough, NormalFromAColdStartPlaysTheStoryInOrder) {
    PlayToTheEnding(LEVEL_NORMAL);
    const Bot& b = g_Bot;
    EXPECT_GE(b.innNights, 1);
    EXPECT_GE(b.purchases, 1);
    EXPECT_GE(b.saves, 2);
    EXPECT_TRUE(b.quitDone) << "no give-up and continue";
    EXPECT_GE(b.loads, 1);
}

// Hard from a cold start: the same, through more deaths (each a load of the last save).
TEST(Playthrough, HardFromAColdStartPlaysTheStoryInOrder) {
    PlayToTheEnding(LEVEL_HARD);
}

}  // namespace
