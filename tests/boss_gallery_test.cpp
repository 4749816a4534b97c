// The boss gallery on the headless device: the menu's row and costume limits with the key
// latch, starting a fight (level, statistics, spawn, track, hall, items, cards), the fight
// frame's endings and the restart of the boss track and of its clock.
#include <cstring>

#include "core/game_clock.h"
#include "core/grid.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "menus/gallery.h"
#include "menus/gallery_rows.h"
#include "menus/new_game.h"
#include "player/hero.h"
#include "sound/music.h"
#include "world_game_start.h"

namespace {

class Gallery : public HeadlessDevice {
protected:
    void SetUp() override {
        // A game folder with the built DATA, so that the boss tracks can be started.
        HeadlessConfig c;
        c.nullDevice = true;
        headless_Configure(c);
        const std::string dir = GameDirWithBuiltData();
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(sys_Init(dir.c_str()));
        char reason[128];
        ASSERT_TRUE(video_Init("test", false, false, reason, sizeof reason)) << reason;
        ReleaseKeys();
        ResetRunToNewGame();
        g_GameLevel = LEVEL_NORMAL;
        GalleryRow = 0;
        GalleryFightStarted = 0;
        KeyHeld = 0;
        g_Frame = 7;
    }
    // One menu frame with the keys held.
    void MenuFrame(std::initializer_list<uint8_t> keys) {
        ReleaseKeys();
        for (uint8_t k : keys) HoldKey(k);
        RunBossGallery();
        ReleaseKeys();
    }
    void Release() { MenuFrame({}); }
};

TEST_F(Gallery, RowsAndCostumesStopAtTheirEndsAndAHeldKeyMovesOneStep) {
    MenuFrame({VK_UP});
    EXPECT_EQ(GalleryRow, 0);
    Release();
    for (int i = 0; i < 5; ++i) MenuFrame({VK_DOWN});  // held: one step
    EXPECT_EQ(GalleryRow, 1);
    for (int i = 0; i < 30; ++i) {
        MenuFrame({VK_DOWN});
        Release();
    }
    EXPECT_EQ(GalleryRow, 20);
    Hero.costume = 0;
    MenuFrame({VK_LEFT});
    EXPECT_EQ(Hero.costume, 0);
    for (int i = 0; i < 5; ++i) {
        MenuFrame({VK_RIGHT});
        Release();
    }
    EXPECT_EQ(Hero.costume, 2);
    // A damaged row or costume is brought back into range before anything reads it.
    GalleryRow = 9999;
    Hero.costume = -7;
    Release();
    EXPECT_EQ(GalleryRow, 20);
    EXPECT_EQ(Hero.costume, 0);
    GalleryRow = -3;
    Release();
    EXPECT_EQ(GalleryRow, 0);
    EXPECT_EQ(g_Frame, 7);
}

TEST_F(Gallery, TheRowTextNamesTheBossThePlaceAndTheShownLevel) {
    char text[GALLERY_TEXT_MAX];
    FormatGalleryText(13, text, sizeof text);
    // "名前：" ... "\n\t\t\t\t 対戦場所：神乃上城\n\t\t\t\t レベル：48～" in Shift_JIS
    EXPECT_EQ(std::strncmp(text, "名前：", std::strlen("名前：")), 0);
    EXPECT_NE(std::strstr(text, "\n\t\t\t\t 対戦場所：神乃上城\n\t\t\t\t レベル：48～"), nullptr) << text;
    // Every row has its name from the cast list the build converted.
    for (int row = 0; row < GALLERY_ROWS; ++row) {
        EXPECT_STRNE(GalleryBossName(row), "？？？") << row;
        EXPECT_GT(std::strlen(GalleryBossName(row)), 0u) << row;
    }
}

struct StartCase {
    int row;
    int gameLevel;
    int heroLevel;
    int bossLevel;
    const char* track;
};

TEST_F(Gallery, StartingAFightSetsTheRunUpAsTheRowSays) {
    const StartCase cases[] = {
        {0, LEVEL_NORMAL, 6, 6, "DATA/AE00799.xml"},
        {13, LEVEL_EASY, 50, 48, "DATA/AE00799.xml"},  // shown 48, fought at 50; Easy caps the boss
        {18, LEVEL_HARD, 62, 62, "DATA/AE00822.xml"},
        {20, LEVEL_NORMAL, 100, 100, "DATA/AE00896.xml"},
        {0, LEVEL_EXCITED_HARD, 200, 200, "DATA/AE00799.xml"},
        {16, LEVEL_EXCITED_HARD, 200, 200, "DATA/AE00799.xml"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.row);
        ResetRunToNewGame();
        g_GameLevel = c.gameLevel;
        GalleryRow = c.row;
        g_Frame = 7;
        KeyHeld = 0;
        MenuFrame({VK_X});
        EXPECT_EQ(g_Frame, 3);
        EXPECT_EQ(MapState, MAP_STATE_GALLERY_RUN);
        EXPECT_EQ(BossFight, 1);
        EXPECT_EQ(Hero.level, c.heroLevel);
        EXPECT_EQ(Hero.maxHp, c.heroLevel * 500);
        EXPECT_EQ(Hero.hp, Hero.maxHp);
        EXPECT_EQ(Hero.attack, c.heroLevel * 50);
        EXPECT_EQ(Hero.defence, c.heroLevel * 11);
        EXPECT_EQ(BossOf(c.row)->level, c.bossLevel);
        EXPECT_EQ(BossOf(c.row)->life, LIFE_ALIVE);
        ASSERT_NE(GetPlayingMedia(), nullptr);
        EXPECT_STREQ(GetPlayingMedia(), c.track);
        for (int i = 0; i < ITEM_KINDS; ++i) EXPECT_EQ(ItemCounts[i], 100);
        for (int i = 0; i < CARD_COUNT; ++i) EXPECT_EQ(CardFlags[i], 1);
    }
    EXPECT_EQ(BossOf(15)->level, 200);  // row 16 spawned its partner too
}

TEST_F(Gallery, TheHallIsAFloorBetweenTwoCappedWalls) {
    LoadGalleryArena();
    const struct {
        int row, col, cell;
    } cells[] = {
        {11, 9, 10},  {11, 10, 7},  {11, 239, 7}, {11, 240, 10}, {11, 242, 0}, {10, 100, 0}, {0, 8, 11},
        {0, 9, 13},   {0, 240, 11}, {0, 241, 13}, {1, 7, 11},    {1, 8, 12},   {1, 9, 12},   {1, 10, 13},
        {1, 239, 11}, {1, 242, 13}, {6, 9, 15},   {10, 240, 14}, {5, 9, 10},   {11, 5, 0},   {11, 249, 0},
    };
    for (const auto& c : cells) EXPECT_EQ(CollisionGrid[c.row][c.col], c.cell) << c.row << "," << c.col;
}

TEST_F(Gallery, AWonFightReturnsToTheTitleAndALostOneRestartsTheTrackClock) {
    GalleryRow = 2;
    MenuFrame({VK_X});
    RunGalleryFight();
    EXPECT_EQ(GalleryFightStarted, 1);
    const uint32_t started = GalleryTrackStart;

    // Past the row's period the track is started again and its clock with it.
    const int starts = headless_AudioMediaStarts();
    GamePause(kGalleryRows[2].restartMs + 100);
    RunGalleryFight();
    EXPECT_EQ(headless_AudioMediaStarts(), starts + 1);
    EXPECT_GT(GalleryTrackStart, started);

    // Her hit points gone: the next fight starts its own clock.
    Hero.hp = 0;
    RunGalleryFight();
    EXPECT_EQ(GalleryFightStarted, 0);
    EXPECT_EQ(g_Frame, 3);

    // The boss down: back to the title, the fight over.
    Hero.hp = 100;
    BossOf(2)->life = LIFE_DEFEATED;
    RunGalleryFight();
    EXPECT_EQ(g_Frame, 0);
    EXPECT_EQ(BossFight, 0);
    EXPECT_EQ(MapState, MAP_STATE_GALLERY_RUN);  // the way back writes no map state
}

TEST_F(Gallery, RowSixteenIsWonByTheCoreAlone) {
    GalleryRow = 16;
    MenuFrame({VK_X});
    Actor* partner = BossOf(15);
    Actor* core = BossOf(16);
    ASSERT_NE(partner, core);
    partner->hp = 0;
    RunGalleryFight();
    EXPECT_EQ(partner->hp, partner->maxHp);
    EXPECT_EQ(g_Frame, 3);
    core->life = LIFE_DEFEATED;
    RunGalleryFight();
    EXPECT_EQ(g_Frame, 0);
}

}  // namespace
