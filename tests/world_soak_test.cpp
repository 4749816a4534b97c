// A random-input soak over every map: the whole game runs in-process on the null device,
// is sent into each map at each place she can arrive there, and is played there for a
// few hundred frames by a seeded random player who walks, jumps, slashes, guards, dashes
// and fires specials, sometimes at a high level. Every frame is checked against rules
// that a fault in the world, the heroine or the enemies would break.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/dice.h"
#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_groups.h"
#include "enemies/enemy_kinds.h"
#include "menus/game_over.h"
#include "menus/splash_title.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "world/map_table.h"
#include "world_game_start.h"
#include "world_soak.h"
#include "world_test_device.h"

namespace {

enum : int32_t {
    SOAK_GROUPS = 8,    // one test per group of maps, so that ctest runs them side by side
    SOAK_FRAMES = 300,  // frames played at each arrival (MIRAVEL_SOAK_FRAMES for a longer soak)
};

using namespace worldsoak;

// The arrivals of one group: the maps of the table split into SOAK_GROUPS runs.
std::vector<Arrival> GroupArrivals(int group) {
    const int32_t first = MapCount() * group / SOAK_GROUPS, last = MapCount() * (group + 1) / SOAK_GROUPS;
    std::set<int32_t> numbers;
    for (int32_t i = first; i < last; ++i) numbers.insert(MapAt(i)->number);
    std::vector<Arrival> out;
    for (const Arrival& a : AllArrivals())
        if (numbers.count(a.map)) out.push_back(a);
    return out;
}

// What the hook checks and where the run stands.
struct Soak {
    std::vector<Arrival> arrivals;
    std::vector<uint32_t> levels;  // the level she plays each arrival at
    uint32_t firstWarp = 3;        // the game has begun by this frame
    uint32_t framesEach = SOAK_FRAMES;
    uint32_t lastFrame = 0;
    size_t current = 0;  // arrival being played
    SoakProbe probe;
    int falls = 0;
    std::vector<std::string> faults;
    std::set<std::string> seenFaults;  // one report per kind and map, not one per frame
};
Soak g_Soak;

void Fault(const std::string& kind, const std::string& detail) {
    const Arrival& a = g_Soak.arrivals[g_Soak.current];
    std::ostringstream key;
    key << kind << " map " << a.map << " arrival " << a.scroll << "," << a.y;
    if (a.from >= 0) key << " from map " << a.from;
    if (!g_Soak.seenFaults.insert(key.str()).second || g_Soak.faults.size() > 60) return;
    std::ostringstream s;
    s << key.str() << " (level " << g_Soak.levels[g_Soak.current] << ", frame " << g_Soak.probe.sinceWarp
      << " after the warp): " << detail << " [MapState " << MapState << ", ScrollX " << ScrollX << ", y "
      << Hero.y << "]";
    g_Soak.faults.push_back(s.str());
}

// The story as the exit she came through needs it, and nothing more.
void SetStoryFor(const Arrival& a) {
    for (int i = 0; i < STORY_FLAG_COUNT; ++i) StoryFlags[i] = EventSteps[i] = 0;
    SetArrivalConds(a);
}

void Warp(const Arrival& a) {
    SetStoryFor(a);
    GameOverCounter = 0;
    EventActive = 0;
    AdvanceLock = 0;
    MenuOpen = 0;
    SaveMenuOpen = 0;
    ShopActive = 0;
    MapState = 2 * a.map;
    ScrollX = a.scroll;
    PlaceHero(a.y);
    g_Soak.probe.sinceWarp = 0;
    g_Soak.probe.sinceEntry = 0;
    g_Soak.probe.lastMap = a.map;
}

void OnFrame(uint32_t frame, void*) {
    if (frame == g_Soak.lastFrame) sys_PostMessage(SYS_MSG_CLOSE, 0);
    if (frame < g_Soak.firstWarp || headless_FatalShown()) return;
    if (g_Frame != 3) {
        Fault("left the game", "top mode " + std::to_string(g_Frame));
        return;
    }
    g_Soak.probe.sinceWarp++;
    if (frame > g_Soak.firstWarp) CheckFrame(&g_Soak.probe, Fault);
    const size_t index = (frame - g_Soak.firstWarp) / g_Soak.framesEach;
    if (index >= g_Soak.arrivals.size()) return;
    if (index != g_Soak.current || frame == g_Soak.firstWarp) {
        g_Soak.current = index;
        SetHeroLevel(g_Soak.levels[index]);
        Warp(g_Soak.arrivals[index]);
        return;
    }
    // She is kept alive against blows so that a whole run is played; a fall out of the
    // map is counted and the arrival played again.
    if (Hero.life == HERO_NORMAL && Hero.hp < Hero.maxHp / 2) Hero.hp = Hero.maxHp;
    // Above the starting levels her gauge is full again whenever she is in control, so
    // that the specials and their follow-ons are tried often.
    if (g_Soak.levels[index] > 5 && Hero.state == HERO_CONTROL) Hero.gauge = HERO_GAUGE_FULL;
    if (Hero.life == HERO_DEAD) {
        g_Soak.falls++;
        SetHeroLevel(g_Soak.levels[index]);
        Warp(g_Soak.arrivals[index]);
    }
}

class WorldSoak : public ::testing::TestWithParam<int> {};

TEST_P(WorldSoak, EveryArrivalPlaysWithoutAFault) {
    const std::string data = std::string(MIRAVEL_BUILD_DIR) + "/DATA/AE00206.xml";
    ASSERT_EQ(access(data.c_str(), R_OK), 0) << "the build draws the pictures first";
    const std::string dir = GameDirWithBuiltData();
    ASSERT_FALSE(dir.empty());

    g_Soak = Soak{};
    g_Soak.arrivals = GroupArrivals(GetParam());
    ASSERT_FALSE(g_Soak.arrivals.empty());
    // MIRAVEL_SOAK_SEED plays other games than the usual one (a fault it finds names the seed).
    const char* seedText = getenv("MIRAVEL_SOAK_SEED");
    const uint32_t seed = seedText ? uint32_t(strtoul(seedText, nullptr, 0)) : 0x5EED0000u;
    SCOPED_TRACE("seed " + std::to_string(seed));
    const char* framesText = getenv("MIRAVEL_SOAK_FRAMES");
    if (framesText && strtoul(framesText, nullptr, 10) > 0)
        g_Soak.framesEach = uint32_t(strtoul(framesText, nullptr, 10));
    std::mt19937 rng(seed + uint32_t(GetParam()));
    static const uint32_t kLevels[] = {5, 5, 12, 20, 45, 90, 140, 200};
    std::vector<HeadlessStep> script = {Hold(g_Soak.firstWarp)};
    for (size_t i = 0; i < g_Soak.arrivals.size(); ++i) {
        g_Soak.levels.push_back(kLevels[rng() % (sizeof kLevels / sizeof kLevels[0])]);
        AppendPlay(&rng, g_Soak.framesEach, &script);
    }
    g_Soak.lastFrame = g_Soak.firstWarp + uint32_t(g_Soak.arrivals.size()) * g_Soak.framesEach;

    // Straight into a new game: the game start loads everything and enters map 0.
    PrepareNewGameStart();
    SeedDice(1);

    HeadlessConfig c;
    c.nullDevice = true;
    c.script = script;
    c.frameHook = OnFrame;
    headless_Configure(c);
    GameMain(dir.c_str());

    ASSERT_FALSE(headless_FatalShown()) << headless_FatalCaption() << ": " << headless_FatalText();
    EXPECT_EQ(headless_FrameCount(), g_Soak.lastFrame);
    std::string all;
    for (const std::string& f : g_Soak.faults) all += f + "\n";
    EXPECT_TRUE(g_Soak.faults.empty()) << g_Soak.faults.size() << " faults:\n" << all;
    // The play reached every move state and a special, not only walking.
    EXPECT_EQ(g_Soak.probe.moveStates.size(), 5u);
    EXPECT_FALSE(g_Soak.probe.specials.empty());
    // Every map of the group was really run, not only entered.
    for (const Arrival& a : g_Soak.arrivals)
        EXPECT_TRUE(g_Soak.probe.mapsRun.count(a.map)) << "map " << a.map;
    auto list = [](const std::set<int32_t>& v) {
        std::string t;
        for (int32_t x : v) t += " " + std::to_string(x);
        return t;
    };
    std::printf(
        "group %d: %zu arrivals, %d falls out of a map; moves%s, combos%s, specials%s; %d of %d enemy-frames "
        "hurt\n",
        GetParam(), g_Soak.arrivals.size(), g_Soak.falls, list(g_Soak.probe.moveStates).c_str(),
        list(g_Soak.probe.combos).c_str(), list(g_Soak.probe.specials).c_str(), g_Soak.probe.enemiesHurt,
        g_Soak.probe.enemiesAlive);
}

INSTANTIATE_TEST_SUITE_P(MapGroups, WorldSoak, ::testing::Range(0, int(SOAK_GROUPS)));

}  // namespace
