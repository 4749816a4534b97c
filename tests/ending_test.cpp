// The ending: the picture clock in real time, the carry-over choice, the progress mark, and
// the carry-over slot screen whose record the next game is continued from.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/shell.h"
#include "menus/ending.h"
#include "menus/new_game.h"
#include "menus/save_menu.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/video.h"
#include "player/hero.h"
#include "save_slot_util.h"
#include "sound/music.h"

namespace {

// Each test works in its own temporary folder, with DATA linked to the build's pictures and an
// empty Save folder. Every case that calls TearDown and then SetUp gets a new folder and fresh
// state.
class Ending : public ::testing::Test {
protected:
    std::string dir;
    // Runs headless with a null device and the game clock starting at clockStart. It then clears
    // the keys, the run, the carry-over record, both latches and the progress mark in memory, and
    // sets the level to Normal.
    void Open(uint32_t clockStart) {
        HeadlessConfig c;
        c.nullDevice = true;
        c.clockStart = clockStart;
        headless_Configure(c);
        char tmpl[] = "/tmp/miravel2-ending-XXXXXX";
        dir = mkdtemp(tmpl);
        const std::string data = std::string(MIRAVEL_BUILD_DIR) + "/DATA";
        ASSERT_EQ(symlink(data.c_str(), (dir + "/DATA").c_str()), 0);
        mkdir((dir + "/Save").c_str(), 0755);
        ASSERT_TRUE(sys_Init(dir.c_str()));
        char reason[128];
        ASSERT_TRUE(video_Init("test", false, false, reason, sizeof reason)) << reason;
        ClearFatalBox();
        memset(KeyState, 0, sizeof KeyState);
        PadFlags = 0;
        ResetRunToNewGame();
        CarryOver = CarryOverRecord{};
        EndingLatch = 0;
        CarryOverLatch = 0;
        g_LoadData = 0;
        g_GameLevel = LEVEL_NORMAL;
    }
    void SetUp() override { Open(0); }
    void TearDown() override {
        memset(KeyState, 0, sizeof KeyState);
        ReleaseAll();
        sys_Shutdown();
    }
    // Four names, one per line. The slot names keep their newline, as the "c\n" check shows.
    void WriteNames() { std::ofstream(dir + "/Save/SaveName.txt") << "a\nb\nc\nd\n"; }
    // Mode 9 as the frame runs it, then frames of mode 10 until the choice is open.
    void EnterAndReachTheChoice() {
        g_Frame = 9;
        EndingEnter();
        ASSERT_FALSE(FatalShown());
        ASSERT_EQ(g_Frame, 10);
        GamePause(ENDING_CHOICE_MS);
        EndingRun();
        ASSERT_EQ(CarryOver.picture, 26);
    }
    // A frame with the key down and then one with it up, so each call is a fresh press for the
    // latched rows.
    void Press(uint8_t vk) {
        KeyState[vk] = 0x80;
        EndingRun();
        KeyState[vk] = 0;
        EndingRun();
    }
};

TEST_F(Ending, PicturesChangeOnTheGameClockAtASlowFrameRateAndAcrossTheClockWrap) {
    // The clock starts 100000 ms before the unsigned 32-bit millisecond wrap. Elapsed times come
    // from unsigned subtraction, so they stay correct across the wrap.
    GameClockReset(0xFFFFFFFFu - 100000);  // the millisecond clock wraps during the pictures
    WriteNames();
    g_Frame = 9;
    EndingEnter();
    ASSERT_FALSE(FatalShown());
    EXPECT_STREQ(GetPlayingMedia(), "DATA/AE00739.xml");
    KeyState[VK_Y] = 0x80;  // held all along: accepted on the first frame of the choice
    const uint32_t start = GameTimeMs();
    int32_t last = 0;
    while (g_Frame == 10) {
        // Steps of 700 ms are far under a picture's 9000 ms. For example, after 13 steps 9100 ms
        // have passed, which gives picture 1. So a picture could only be skipped through a bug in
        // the clock.
        GamePause(700);  // under two frames a second
        EndingRun();
        const uint32_t elapsed = GameTimeMs() - start;
        // 26 * 9000 = 234000, which is why picture 26 and the choice begin at 234000 ms.
        const int32_t expected = elapsed >= 234000 ? 26 : int32_t(elapsed / 9000);
        ASSERT_EQ(CarryOver.picture, expected) << elapsed << " ms";
        ASSERT_LE(CarryOver.picture - last, 1) << "no picture is skipped";
        last = CarryOver.picture;
        if (expected < 26) {
            ASSERT_EQ(g_Frame, 10) << "no choice before the last picture";
        }
    }
    EXPECT_EQ(g_Frame, 11);
    // The held Y is taken within one 700 ms step of the choice opening.
    EXPECT_LT(GameTimeMs() - start, 234000u + 700);
    EXPECT_STREQ(CarryOver.names[2], "c\n");
}

// Y moves to the slot screen (mode 11) only when the names file exists, and N returns to mode 0
// otherwise. Y alone without names stays in the choice.
TEST_F(Ending, YAndNAreUnlatchedAndYWinsOnlyWithTheNamesFile) {
    struct Case {
        bool names, y, n;
        uint8_t mode;
    } cases[] = {
        {true, true, true, 11}, {false, true, true, 0},  {false, true, false, 10},
        {true, false, true, 0}, {true, true, false, 11},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.names) WriteNames();
        EnterAndReachTheChoice();
        EndingLatch = 1;  // the arrows' latch does not hold Y and N back
        KeyState[VK_Y] = c.y ? 0x80 : 0;
        KeyState[VK_N] = c.n ? 0x80 : 0;
        EndingRun();
        EXPECT_EQ(g_Frame, c.mode) << c.names << c.y << c.n;
    }
}

// On Easy, neither the progress mark in memory nor the file changes, and a missing file stays
// missing. Above Easy, both become 777.
TEST_F(Ending, ClearingAboveEasyMarksTheGalleryAndOnEasyLeavesTheMark) {
    struct Case {
        int32_t gameLevel, stored, inMemory;
        int32_t expectedMemory, expectedFile;
    } cases[] = {{LEVEL_EASY, 5, 5, 5, 5},
                 {LEVEL_EASY, -1, 10, 10, -1},
                 {LEVEL_NORMAL, 5, 8, 777, 777},
                 {LEVEL_EXCITED_HARD, -1, 0, 777, 777}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // A stored value of -1 means no file is written before the ending.
        if (c.stored >= 0) {
            ASSERT_TRUE(WriteProgressMark(c.stored));
        }
        g_LoadData = c.inMemory;
        g_GameLevel = c.gameLevel;
        EndingEnter();
        EXPECT_EQ(g_LoadData, c.expectedMemory) << c.gameLevel;
        // A missing file is reported as -1 so that it can be compared with the table.
        const bool exists = access((dir + "/Save/LoadData.dat").c_str(), F_OK) == 0;
        EXPECT_EQ(exists ? ReadProgressMark() : -1, c.expectedFile) << c.gameLevel;
    }
}

// Rows 0 to 3 switch carry flags between 0 and 1 without going past either end. Row 4 steps the
// next level and stops at LEVEL_EXCITED_HARD. Holding Left for ten frames moves the level only one
// step.
TEST_F(Ending, TheChoiceRowsTurnFlagsAndTheNextLevelWithinTheirRange) {
    EnterAndReachTheChoice();
    Press(VK_RIGHT);  // row 0 on
    Press(VK_RIGHT);  // already on
    EXPECT_EQ(CarryOver.carry[0], 1);
    Press(VK_DOWN);
    Press(VK_LEFT);  // row 1 is off already
    EXPECT_EQ(CarryOver.carry[1], 0);
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_RIGHT);  // row 3 on
    Press(VK_DOWN);
    for (int i = 0; i < 5; ++i) Press(VK_RIGHT);  // the level stops at the fourth
    EXPECT_EQ(CarryOver.nextLevel, LEVEL_EXCITED_HARD);
    Press(VK_DOWN);
    EXPECT_EQ(CarryOver.cursor, 4);
    KeyState[VK_LEFT] = 0x80;  // held: one step
    for (int i = 0; i < 10; ++i) EndingRun();
    KeyState[VK_LEFT] = 0;
    EndingRun();
    EXPECT_EQ(CarryOver.nextLevel, LEVEL_HARD);
    PadFlags = PAD_UP;
    EndingRun();
    PadFlags = 0;
    EXPECT_EQ(CarryOver.cursor, 3);
    const int32_t carried[4] = {1, 0, 0, 1};
    EXPECT_EQ(memcmp(CarryOver.carry, carried, sizeof carried), 0);

    // A second ending in the same process starts from these choices.
    EndingEnter();
    EXPECT_EQ(CarryOver.cursor, 3);
    EXPECT_EQ(CarryOver.nextLevel, LEVEL_HARD);
    EXPECT_EQ(memcmp(CarryOver.carry, carried, sizeof carried), 0);
}

// The finished run: level 40, rich, with cards 2, 3, 4 (the hit-point set) and 6, 7, 8.
void FinishedRun() {
    Hero.level = 40;
    Hero.maxHp = 40 * 500;
    Hero.hp = 17;
    Hero.money = 123456;
    Hero.exp = 999;
    ItemCounts[0] = 55;
    ItemCounts[3] = 4;
    for (int c : {2, 3, 4, 6, 7, 8}) CardFlags[c] = 1;
    StoryFlags[0] = StoryFlags[200] = 1;
    TransitionWait = 1500;
    Hero.hintOption = 0;
    MapState = 2 * 135 + 1;
}

// Each carry flag picks the run's value or the new-game value for its part. The loaded maximum HP
// is recomputed from the carried level and cards, not taken from the record.
TEST_F(Ending, TheCarryOverRecordHoldsTheChosenPartsAndTheNextGameStartsFromIt) {
    struct Case {
        int32_t level, money, items, cards, nextLevel;
        int32_t recordLevel, recordHp, recordMoney, recordItem0, recordCard2;
        int32_t loadedMaxHp;  // recomputed by the load from the carried level and cards
    } cases[] = {
        {1, 1, 1, 1, LEVEL_HARD, 40, 20000, 123456, 55, 1, 20000},
        {0, 0, 0, 0, LEVEL_EASY, 5, 2500, 3000, 10, 0, 1645},  // level-5 values with the run's cards
        {1, 0, 1, 0, LEVEL_EXCITED_HARD, 40, 20000, 3000, 55, 0, 40 * 329},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        WriteNames();
        FinishedRun();
        CarryOver.carry[0] = c.level;
        CarryOver.carry[1] = c.money;
        CarryOver.carry[2] = c.items;
        CarryOver.carry[3] = c.cards;
        CarryOver.nextLevel = c.nextLevel;
        ASSERT_TRUE(ReadSlotNames(CarryOver.names));
        g_Frame = 11;
        // One step down, then X, writes the record that ReadSlot reads back as slot 1.
        KeyState[VK_DOWN] = 0x80;
        CarryOverSlotRun();
        KeyState[VK_DOWN] = 0;
        CarryOverSlotRun();
        const uint32_t before = sys_TimeMs();
        KeyState[VK_X] = 0x80;
        CarryOverSlotRun();
        KeyState[VK_X] = 0;
        EXPECT_EQ(sys_TimeMs() - before, 1000u);  // the one-second pause
        EXPECT_EQ(g_Frame, 0);

        // A slot is 500 int32 values. Exp, story flags and map state go to zero, and the settings
        // are copied from the run.
        const std::vector<int32_t> r = saveslot::ReadSlot(dir, 1);
        ASSERT_EQ(r.size(), 500u);
        EXPECT_EQ(r[saveslot::LEVEL], c.recordLevel);
        EXPECT_EQ(r[saveslot::HP], c.recordHp);
        EXPECT_EQ(r[saveslot::MONEY], c.recordMoney);
        EXPECT_EQ(r[saveslot::ITEMS], c.recordItem0);
        EXPECT_EQ(r[saveslot::CARDS + 2], c.recordCard2);
        EXPECT_EQ(r[saveslot::GAME_LEVEL], c.nextLevel);
        EXPECT_EQ(r[saveslot::Y], 8288);
        EXPECT_EQ(r[saveslot::EXP], 0);
        EXPECT_EQ(r[saveslot::STORY_FLAGS], 0);
        EXPECT_EQ(r[saveslot::STORY_FLAGS + 200], 0);
        EXPECT_EQ(r[saveslot::MAP_STATE], 0);
        EXPECT_EQ(r[saveslot::TRANSITION_WAIT], 1500);  // the settings are copied
        EXPECT_EQ(r[saveslot::HINT_OPTION], 0);

        // The next game: a game start, then the slot through the load menu.
        ResetRunToNewGame();
        SaveMenuOpen = 1;
        SaveMenuStep = 3;
        SaveMenu.slot = 1;
        LoadSlot();
        EXPECT_EQ(SaveMenuOpen, 0);
        EXPECT_EQ(MapState, 0);
        EXPECT_EQ(Hero.y, 288.0f);
        EXPECT_EQ(Hero.level, c.recordLevel);
        // Without the cards that raised it, the run's maximum is cut to the new one.
        EXPECT_EQ(Hero.hp, std::min(c.recordHp, c.loadedMaxHp));
        EXPECT_EQ(Hero.maxHp, c.loadedMaxHp);
        EXPECT_EQ(Hero.money, c.recordMoney);
        EXPECT_EQ(g_GameLevel, c.nextLevel);
    }
}

TEST_F(Ending, ASlotScreenThatCannotWriteSaysSoAndLetsCLeave) {
    FinishedRun();
    // Turning Save1.dat into a non-empty folder makes writing the slot fail.
    mkdir((dir + "/Save/Save1.dat").c_str(), 0755);
    std::ofstream(dir + "/Save/Save1.dat/keep") << "x";
    g_Frame = 11;
    KeyState[VK_C] = 0x80;
    // C is ignored until a write has failed. After X fails the screen stays open, and only then
    // does C leave to mode 0.
    CarryOverSlotRun();  // no way back while nothing failed
    EXPECT_EQ(g_Frame, 11);
    KeyState[VK_C] = 0;
    CarryOverSlotRun();
    KeyState[VK_X] = 0x80;
    CarryOverSlotRun();
    EXPECT_EQ(g_Frame, 11);
    KeyState[VK_X] = 0;
    CarryOverSlotRun();
    KeyState[VK_C] = 0x80;
    CarryOverSlotRun();
    EXPECT_EQ(g_Frame, 0);
}

}  // namespace
