// The in-game menu: opening and closing, page turning, items, the switches, the transition
// wait, the card wave and the texts of the information page.
#include <gtest/gtest.h>

#include <cstring>

#include "app/ingame_frame.h"
#include "core/map_state.h"
#include "core/panel.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "menus/game_over.h"
#include "menus/ingame_menu.h"
#include "menus/menu_pages.h"
#include "menus/new_game.h"
#include "platform/system.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "world_test_device.h"

namespace {

// Fixture that enters map 26 (state 52) and runs its first frame. Each test starts on a running
// map with the menu closed, the latch clear and the page, cursor, card-wave and wait globals at
// zero.
class Menu : public HeadlessDevice {
protected:
    void SetUp() override {
        OpenDevice(true);
        ResetRunToNewGame();
        InitQuad(&g_FadeQuad, 640, 480, 255);
        SaveMenuOpen = 0;
        MenuOpen = 0;
        KeyHeld = 0;
        g_Frame = 3;
        GameOverCounter = 0;
        MenuPage = 0;
        ItemCursor = 0;
        cardWave = 0;
        cardWaveMode = 0;
        waitHold = 0;
        MapState = 2 * 26;
        RunInGameFrame();  // enter the map and run its first frame
    }
    void TearDown() override {
        ResetRunToNewGame();
        HeadlessDevice::TearDown();
    }
    // One frame with `vk` held (0 for none).
    void Frame(uint8_t vk = 0) {
        ReleaseKeys();
        if (vk) HoldKey(vk);
        RunInGameFrame();
    }
    // A press: held one frame, then released one frame.
    void Press(uint8_t vk) {
        Frame(vk);
        Frame();
    }
    // Asserts that the menu opened, so a test never goes on to page checks against the map.
    void Open() {
        Press(VK_SPACE);
        ASSERT_EQ(MenuOpen, 1);
    }
};

// For kind 0, 1645 × 5 / 100 = 82.25, truncated to 82. Kind 4 at 20000 heals exactly its cap of
// 5000. Kinds 5 and 9 have cap 0, and kinds -1 and 10 heal nothing.
TEST(MenuItems, HealIsARateOfMaxHpCappedForTheFirstFiveKinds) {
    struct Case {
        int32_t kind, maxHp, heal, cap;
    } cases[] = {
        {0, 1645, 82, 500},   {4, 20000, 5000, 5000}, {3, 5000, 2000, 4000}, {9, 20000, 10000, 0},
        {5, 100000, 5000, 0}, {-1, 20000, 0, 0},      {10, 20000, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemHeal(c.kind, c.maxHp), c.heal) << c.kind;
        EXPECT_EQ(ItemHealCap(c.kind), c.cap) << c.kind;
    }
}

TEST_F(Menu, SpaceHeldWhileOpeningDoesNotCloseAndAFreshPressCloses) {
    // Space held ten frames opens the menu on the first frame. The latch keeps the held key from
    // closing it again.
    for (int i = 0; i < 10; ++i) Frame(VK_SPACE);
    EXPECT_EQ(MenuOpen, 1);
    EXPECT_EQ(EventActive, 1);
    // After a release, a fresh Space closes the menu, clears EventActive and puts MenuPage back to
    // 0.
    Frame();
    Frame(VK_SPACE);
    EXPECT_EQ(MenuOpen, 0);
    EXPECT_EQ(EventActive, 0);
    EXPECT_EQ(MenuPage, 0);
}

TEST_F(Menu, PagesWrapBothWaysAndTurningPutsTheCursorBack) {
    Open();
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(ItemCursor, 2);
    // There are five pages, 0 to 4. Left from page 0 wraps to 4, Right from 4 wraps to 0, and
    // every turn resets ItemCursor to 0.
    Press(VK_LEFT);
    EXPECT_EQ(MenuPage, 4);
    EXPECT_EQ(ItemCursor, 0);
    Press(VK_RIGHT);
    EXPECT_EQ(MenuPage, 0);
    Press(VK_UP);
    EXPECT_EQ(ItemCursor, 9);  // from the first row up to the last
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    EXPECT_EQ(MenuPage, 2);
    EXPECT_EQ(ItemCursor, 0);
}

TEST_F(Menu, AnItemIsUsedEvenAtFullHpAndNeverHealsPastMaxHp) {
    ItemCounts[0] = 3;
    Hero.hp = Hero.maxHp;
    Open();
    // At full hp the item is still spent (3 → 2) while hp stays at maxHp.
    Press(VK_X);
    EXPECT_EQ(ItemCounts[0], 2);
    EXPECT_EQ(Hero.hp, Hero.maxHp);
    Hero.hp = 10;
    // Press ended with a release, so this X is fresh. The five held frames after it use nothing
    // more.
    Frame(VK_X);
    for (int i = 0; i < 5; ++i) Frame(VK_X);  // held: one use only
    EXPECT_EQ(ItemCounts[0], 1);
    EXPECT_EQ(Hero.hp, 10 + ItemHeal(0, Hero.maxHp));
    ItemCounts[1] = 0;
    Frame();
    Press(VK_DOWN);
    // The cursor is on row 1, whose count is 0: the press heals nothing and the count stays at 0.
    Press(VK_X);  // none of kind 1
    EXPECT_EQ(ItemCounts[1], 0);
    EXPECT_EQ(Hero.hp, 10 + ItemHeal(0, Hero.maxHp));
}

TEST_F(Menu, ClosingGivesThePortraitQuadsBackTheirPlace) {
    Open();
    Frame();
    // Asserted first, so the later checks prove that closing moved the face quad back, not that it
    // never moved.
    ASSERT_NE(StatusPanel.face.v[0].y, 384.0f);  // the items page drew with it
    Press(VK_SPACE);
    ASSERT_EQ(MenuOpen, 0);
    EXPECT_EQ(StatusPanel.face.v[0].x, 0.0f);
    EXPECT_EQ(StatusPanel.face.v[0].y, 384.0f);
    EXPECT_EQ(StatusPanel.face.v[2].x, 96.0f);
    EXPECT_EQ(StatusPanel.bossFace.v[0].x, 544.0f);
    EXPECT_EQ(StatusPanel.bossFace.v[2].y, 480.0f);
}

TEST_F(Menu, SwitchesFollowUpAndDownWithoutTheLatch) {
    Open();
    Press(VK_RIGHT);  // status
    HitCountOn = 0;
    // The hit-count switch follows Up on every held frame, with no fresh press needed, and Down
    // turns it off on the next frame.
    for (int i = 0; i < 3; ++i) Frame(VK_UP);
    EXPECT_EQ(HitCountOn, 1);
    Frame(VK_DOWN);
    EXPECT_EQ(HitCountOn, 0);
    Frame();
    Press(VK_RIGHT);  // growth chart: the hint option, Down wins over Up
    Hero.hintOption = 0;
    Frame(VK_UP);
    EXPECT_EQ(Hero.hintOption, 1);
    // Frame can hold only one key, so both arrows are set directly in KeyState. With both down the
    // option goes to 0.
    KeyState[VK_UP] = KeyState[VK_DOWN] = 0x80;
    RunInGameFrame();
    EXPECT_EQ(Hero.hintOption, 0);
}

TEST_F(Menu, TheTransitionWaitStepsByTenAfterAHundredFramesAndStaysInItsLimits) {
    Open();
    Press(VK_LEFT);  // information
    ASSERT_EQ(MenuPage, 4);
    TransitionWait = 0;
    // Held Up adds 1 a frame for the first 100 frames, then 10 on the 101st (100 → 110).
    for (int i = 0; i < 100; ++i) Frame(VK_UP);
    EXPECT_EQ(TransitionWait, 100);
    Frame(VK_UP);
    EXPECT_EQ(TransitionWait, 110);
    // Releasing both arrows resets waitHold, so the next Down steps by 1 again (110 → 109).
    Frame();
    EXPECT_EQ(waitHold, 0);
    Frame(VK_DOWN);
    EXPECT_EQ(TransitionWait, 109);
    // 10000 is the upper limit and held Up does not pass it. From 3, five Down frames stop at 0
    // rather than going negative.
    TransitionWait = 10000;
    Frame(VK_UP);
    EXPECT_EQ(TransitionWait, 10000);
    TransitionWait = 3;
    for (int i = 0; i < 5; ++i) Frame(VK_DOWN);
    EXPECT_EQ(TransitionWait, 0);
}

TEST_F(Menu, TheCardWaveRunsFasterWithMoreCardsAndTurnsOver) {
    for (int32_t& c : CardFlags) c = 1;
    Open();
    Press(VK_LEFT);
    Press(VK_LEFT);  // map and cards
    ASSERT_EQ(MenuPage, 3);
    cardWave = 0;
    cardWaveMode = 0;
    // With all ten card flags set the wave gains 10 a frame, reaching 300 after 30 frames.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(cardWave, 300);  // ten cards: ten steps a frame
    EXPECT_EQ(cardWaveMode, 0);
    // The 31st frame takes the wave past 300: it restarts at 0 and cardWaveMode flips to 1.
    Frame();
    EXPECT_EQ(cardWave, 0);  // passed 300: backs first now
    EXPECT_EQ(cardWaveMode, 1);
    for (int32_t& c : CardFlags) c = 0;
    CardFlags[3] = 1;
    // With a single card set the wave gains 1 a frame, 0 → 5 over five frames.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(cardWave, 5);
}

TEST(MenuTexts, ClockAndPlaceNames) {
    char text[100];
    struct tm midnight;
    std::memset(&midnight, 0, sizeof midnight);
    // Hours, minutes and seconds are each padded to two digits, so 23:5:9 prints as 23時05分09秒.
    FormatMenuClock(midnight, text, sizeof text);
    EXPECT_STREQ(text, "00時00分00秒");
    midnight.tm_hour = 23;
    midnight.tm_min = 5;
    midnight.tm_sec = 9;
    FormatMenuClock(midnight, text, sizeof text);
    EXPECT_STREQ(text, "23時05分09秒");
    // The place names are loaded only after sys_Init succeeds on the build directory, and
    // sys_Shutdown ends that setup at the end of the test.
    ASSERT_TRUE(sys_Init(MIRAVEL_BUILD_DIR));
    LoadPlaceNames();
    EXPECT_STREQ(PlaceName(12), "茂猟村（もりょうむら）");
    EXPECT_STREQ(PlaceName(PLACE_UNNAMED), "未設定...");
    EXPECT_STREQ(PlaceName(55), "");  // no such place: nothing rather than garbage
    EXPECT_STREQ(PlaceName(-1), "");
    sys_Shutdown();
}

}  // namespace
