// The first act played through the real game from a new game: a steering player walks
// to the exits, jumps at walls and pits, works the switch, fights each boss (closing in,
// striking, guarding while the boss strikes) and presses X for every line, and the story
// flags come up in the order of the scenes. The regular enemies' blows are healed (the
// walk is the world route test's); the bosses' are not.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "boss_steering.h"
#include "core/dice.h"
#include "core/grid.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/bosses.h"
#include "player/hero.h"
#include "story/scene_engine.h"
#include "story/scene_table.h"
#include "story_legs.h"
#include "world/map_table.h"
#include "world_game_start.h"
#include "world_test_device.h"

namespace {

using namespace storylegs;

Play g_Play;

void Steer(uint32_t frame, std::vector<uint8_t>* keys, void*) {
    Play& p = g_Play;
    if (p.done || !p.fault.empty() || g_Frame != 3 || MapState % 2 == 0) return;
    if (EventActive && !MenuOpen) {  // a scene has the screen: each line gets its own press
        Tap(VK_X, &p.xHeld, keys);
        return;
    }
    if (BossFight) {
        const int row = FightingRow();
        if (row >= 0) bosssteer::SteerBossFight(row, frame, keys);
        return;
    }
    SteerLeg(p, keys);
}

void OnFrame(uint32_t frame, void*) {
    Play& p = g_Play;
    if (p.startMap >= 0 && frame <= 5) {  // the end of the earlier acts, once the game runs
        if (frame < 5) return;
        FinishTheOpening();
        for (int f = 0; f < p.firstFlag; ++f) StoryFlags[f] = 1;
        for (int i = 0; i < CARD_COUNT; ++i) CardFlags[i] = i < p.cards;
        g_LoadData = p.startMark;
        MapState = 2 * p.startMap;
        ScrollX = p.startScroll;
        PlaceHero(HERO_GROUND_Y);
        return;
    }
    RecordFlags(p);
    if (frame >= p.lastFrame || p.done || !p.fault.empty()) {
        sys_PostMessage(SYS_MSG_CLOSE, 0);
        return;
    }
    if (g_Frame != 3) {
        const Leg& last = p.legs.back();
        p.endedInEnding = g_Frame == 9 || g_Frame == 10;
        if (p.endedInEnding && p.leg + 1 == p.legs.size() && last.flag >= 0 && StoryFlags[last.flag]) {
            p.done = true;  // the story's end: the ending has the screen
            return;
        }
        if (frame > 10) p.fault = "left the game: mode " + std::to_string(g_Frame);
        return;
    }
    if (MapState % 2 == 0) return;  // an exit or a scene: the next map is entered next frame
    // The regular enemies' blows do not end the walk (this is about the story, and the
    // ground is the world route's); the bosses' do: she fights them at her own strength.
    if (!BossFight && (Hero.life == HERO_NORMAL || Hero.life == HERO_HURT)) Hero.hp = Hero.maxHp;
    bool started = false;
    const int row = TrackFight(p, &started);
    if (started) {
        // She comes to the fight at the level a player has by then, rested.
        while (Hero.level < kFightLevel[row] && Hero.level < HERO_MAX_LEVEL) LevelUp();
        Hero.hp = Hero.maxHp;
    }
    if (!p.fault.empty()) return;
    if (Hero.life == HERO_DEAD) {
        p.fault = "she died on map " + std::to_string(MapState / 2);
        if (row >= 0)
            p.fault += " in the fight of row " + std::to_string(row) + ", boss hp " +
                       std::to_string(BossOf(row)->hp);
        return;
    }
    FollowLegs(p, row);
}

// Plays the act's legs and compares the flags it set with first..last (less flag 22,
// which an exit sets).
void PlayAct(std::vector<Leg> legs, int32_t startMap, float startScroll, int firstFlag, int lastFlag,
             int cards = 0, bool careful = false) {
    const std::string dir = GameDirWithBuiltData();
    ASSERT_FALSE(dir.empty());
    g_Play = Play{};
    g_Play.legs = std::move(legs);
    g_Play.lastFrame = 600000;
    g_Play.startMap = startMap;
    g_Play.startScroll = startScroll;
    g_Play.firstFlag = firstFlag;
    g_Play.lastFlag = lastFlag;
    g_Play.cards = cards;
    g_Play.careful = careful;
    g_Play.startMark = firstFlag > 50 ? 8 : firstFlag > 36 ? 5 : 0;
    PrepareNewGameStart();
    for (int i = 0; i < STORY_FLAG_COUNT; ++i) StoryFlags[i] = EventSteps[i] = 0;
    SeedDice(1);  // the enemies' and blows' dice, the same every run
    // The scenes' counters as a fresh program has them, whatever ran before in this one.
    for (int k = 0; k < SCENE_COUNT; ++k) SceneCounters[k] = SceneCountAtStart(k);
    HeadlessConfig c;
    c.nullDevice = true;
    c.frameHook = OnFrame;
    c.keysHook = Steer;
    headless_Configure(c);
    GameMain(dir.c_str());

    ASSERT_FALSE(headless_FatalShown()) << headless_FatalCaption() << ": " << headless_FatalText();
    std::vector<int> want;
    for (int f = firstFlag; f <= lastFlag; ++f)
        if (f != SCENE_NONE) want.push_back(f);
    std::string seen;
    for (int f : g_Play.flagsSeen) seen += " " + std::to_string(f);
    printf("%s", g_Play.fights.c_str());
    EXPECT_TRUE(g_Play.fault.empty()) << g_Play.fault << "\n  flags:" << seen;
    EXPECT_EQ(g_Play.flagsSeen, want) << seen;
}

TEST(StoryRoute, TheFirstActPlaysFromANewGameWithItsFlagsInOrder) {
    PlayAct(FirstAct(), -1, 0, 0, 24);
}

TEST(StoryRoute, TheThirdActPlaysOnWithEveryCard) {
    PlayAct(ThirdAct(), 79, -1140, 51, 70, CARD_COUNT, true);  // the rocky last act
    ASSERT_EQ(g_Play.marks.size(), 20u);
    EXPECT_EQ(g_Play.marks[67 - 51], 10);  // the last fight won with every card
    EXPECT_EQ(g_Play.marks[66 - 51], 8);
}

TEST(StoryRoute, TheLastCastleEndsInTheEnding) {
    PlayAct(LastCastle(), 160, -64, 71, 75, CARD_COUNT);
    EXPECT_TRUE(g_Play.endedInEnding);
}

// Nine cards: the last fight ends the game.
TEST(StoryRoute, WithNineCardsTheLastFightEndsTheGame) {
    PlayAct({Wait(147, 67)}, 147, -64, 67, 67, CARD_COUNT - 1);
    EXPECT_TRUE(g_Play.endedInEnding);
}

TEST(StoryRoute, TheSecondActPlaysOnWithItsFlagsInOrder) {
    PlayAct(SecondAct(), 26, -2056, 25, 50);
    // Scene 36 sets the progress mark 5, scene 50 the mark 8.
    ASSERT_EQ(g_Play.marks.size(), 26u);
    EXPECT_EQ(g_Play.marks[36 - 25], 5);
    EXPECT_EQ(g_Play.marks[35 - 25], 0);
    EXPECT_EQ(g_Play.marks.back(), 8);
}

}  // namespace
