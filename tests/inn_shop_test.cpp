// The inn and the shop: the question and its latch, the night, the price charged; the
// shop's rows, buying under the money and the 100-a-kind limit, the cursor and closing.
#include <gtest/gtest.h>

#include "app/ingame_frame.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/shell.h"
#include "menus/inn_shop.h"
#include "menus/item_kinds.h"
#include "menus/new_game.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "story/townsfolk.h"
#include "world_test_device.h"

namespace {

// Fixture for the inn and shop screens. Each test starts from a new-game run with the action-key
// latch clear. TearDown resets the run again, so Hero.money, ItemCounts and StockList left by one
// test never reach the next.
class InnShop : public HeadlessDevice {
protected:
    void SetUp() override {
        OpenDevice(true);
        ResetRunToNewGame();
        // g_FadeQuad is given a full 640 by 480 size and 255 before the first InnRun or ShopRun of
        // the test.
        InitQuad(&g_FadeQuad, 640, 480, 255);
        KeyHeld = 0;
    }
    void TearDown() override {
        ResetRunToNewGame();
        HeadlessDevice::TearDown();
    }
    // Holds exactly the listed keys for one inn frame. The result is true only on the frame the
    // inn closes: on the answering press when she leaves, or at the end of the night.
    bool Inn(std::initializer_list<uint8_t> keys) {
        ReleaseKeys();
        for (uint8_t k : keys) HoldKey(k);
        return InnRun();
    }
    // Same as Inn for the shop. The result is true on the frame C closes the shop.
    bool ShopFrame(std::initializer_list<uint8_t> keys) {
        ReleaseKeys();
        for (uint8_t k : keys) HoldKey(k);
        return ShopRun();
    }
    // Fills StockList from row 0 and pads every later row with ITEM_KIND_EMPTY, so no kind from an
    // earlier test stays on a row. Callers pass at most STOCK_ROWS kinds.
    void Stock(std::initializer_list<int32_t> kinds) {
        int row = 0;
        for (int32_t k : kinds) StockList[row++] = k;
        while (row < STOCK_ROWS) StockList[row++] = ITEM_KIND_EMPTY;
    }
};

// Row 0 of the question is staying and row 1 is leaving. The empty frame before X is needed,
// because the latch from the Down frame would otherwise hide the press. Leaving sets KeyHeld to 1,
// so the same X is not read again by the map.
TEST_F(InnShop, LeavingChargesNothingAndSwallowsTheAnsweringPress) {
    InnPrice = 800;
    Hero.money = 1000;
    InnEnter();
    EXPECT_FALSE(Inn({}));
    EXPECT_FALSE(Inn({VK_DOWN}));
    EXPECT_EQ(Shop.cursor, 1);
    EXPECT_FALSE(Inn({}));
    EXPECT_TRUE(Inn({VK_X}));
    EXPECT_EQ(Hero.money, 1000);
    EXPECT_EQ(KeyHeld, 1);
    EXPECT_EQ(restAccepted + restAlpha + restReturning, 0);
}

// Four cases: 300 against a price of 800 leaves a debt of -500, 5000 is plenty, a price of 0 is
// free, and the last starts at full hp (hp -1 means maxHp).
TEST_F(InnShop, ANightChargesEvenWithoutTheMoneyAndRefillsOnlyHitPoints) {
    const struct {
        int32_t money, price, hp;
    } cases[] = {{300, 800, 5}, {5000, 800, 5}, {0, 0, 5}, {2000, 1500, -1}};
    for (const auto& c : cases) {
        InnPrice = c.price;
        Hero.money = c.money;
        Hero.hp = c.hp < 0 ? Hero.maxHp : c.hp;
        Hero.stamina = 3;
        ItemCounts[4] = 7;
        InnEnter();
        // Cleared for each case, so the X below is a fresh press even after the previous case
        // ended with KeyHeld at 1.
        KeyHeld = 0;
        EXPECT_FALSE(Inn({VK_X}));  // stay, accepted on this frame
        EXPECT_EQ(Hero.money, c.money - c.price);
        EXPECT_EQ(restAccepted, 1);
        int frames = 0;
        bool closed = false;
        // The cap of 2000 frames only keeps a night that never ends from hanging the test.
        while (!closed && frames < 2000) {
            closed = Inn({VK_X});  // X held through the night changes nothing
            ++frames;
            // Hp is unchanged on frame 254 and full on frame 255, so the refill falls on exactly
            // one frame. Another 255 frames then close the inn, 510 frames in all.
            if (frames == 254) {
                EXPECT_EQ(Hero.hp, c.hp < 0 ? Hero.maxHp : c.hp) << "still night";
            }
            if (frames == 255) {
                EXPECT_EQ(Hero.hp, Hero.maxHp) << "full black";
            }
        }
        EXPECT_EQ(frames, 510) << "the inn closes on the 510th frame after the accepting one";
        EXPECT_EQ(Hero.hp, Hero.maxHp);
        EXPECT_EQ(Hero.money, c.money - c.price) << "charged once";
        // Only hit points are refilled; stamina and the count of kind 4 keep their values through
        // the night.
        EXPECT_EQ(Hero.stamina, 3);
        EXPECT_EQ(ItemCounts[4], 7);
        EXPECT_EQ(restAccepted + restAlpha + restReturning, 0);
        EXPECT_EQ(KeyHeld, 1);
    }
}

// A key still held at the door (C, Z or X) must not leave the inn deaf: once it is let
// go, a fresh press answers.
TEST_F(InnShop, TheInnTakesAFreshPressWhateverWasHeldAtTheDoor) {
    // KeyHeld at 1 stands in for a key still down from the door. Until a frame with nothing held
    // clears the latch, neither Up nor X is taken.
    InnPrice = 200;
    Hero.money = 1000;
    InnEnter();
    KeyHeld = 1;
    EXPECT_FALSE(Inn({VK_C, VK_UP}));
    EXPECT_FALSE(Inn({VK_X}));
    EXPECT_EQ(restAccepted, 0) << "X held from before is not an answer";
    EXPECT_FALSE(Inn({}));
    EXPECT_EQ(KeyHeld, 0);
    // Two frames of Down held move the cursor only once; the second frame is swallowed by the
    // latch.
    EXPECT_FALSE(Inn({VK_DOWN}));
    EXPECT_FALSE(Inn({VK_DOWN}));
    EXPECT_EQ(Shop.cursor, 1);
    EXPECT_FALSE(Inn({}));
    EXPECT_FALSE(Inn({VK_UP}));
    EXPECT_EQ(Shop.cursor, 0);
    EXPECT_FALSE(Inn({}));
    EXPECT_FALSE(Inn({VK_X}));
    EXPECT_EQ(restAccepted, 1);
    // 1000 - 200 = 800: the stay is charged once, on the accepting frame.
    EXPECT_EQ(Hero.money, 800);
}

// Row 0 sells kind 0 at 100 and row 1 sells kind 9 at 4800 (the prices checked in
// ItemTextsPricesAndIcons).
TEST_F(InnShop, BuyingStopsAtTheMoneyAndAtAHundred) {
    Stock({0, 9});
    ShopEnter();
    Hero.money = 350;
    ItemCounts[0] = 10;
    // Each purchase is a press followed by a release. With 350 only three dumplings are affordable
    // (350 → 50, count 10 → 13); the last two presses buy nothing.
    for (int i = 0; i < 5; ++i) {
        ShopFrame({VK_X});
        ShopFrame({});
    }
    EXPECT_EQ(ItemCounts[0], 13);
    EXPECT_EQ(Hero.money, 50);
    Hero.money = 100000;
    ItemCounts[0] = 99;
    ShopFrame({VK_X});
    ShopFrame({});
    // At 100 of a kind the second press is refused and the money stays at 100000 - 100 = 99900.
    ShopFrame({VK_X});
    ShopFrame({});
    EXPECT_EQ(ItemCounts[0], 100);
    EXPECT_EQ(Hero.money, 99900);
    ShopFrame({VK_DOWN});
    ShopFrame({});
    ShopFrame({VK_X});
    EXPECT_EQ(ItemCounts[9], 1);
    EXPECT_EQ(Hero.money, 99900 - 4800);
    // The X from the buying frame is still held, so ten more frames add nothing.
    for (int i = 0; i < 10; ++i) ShopFrame({VK_X});  // held: one item only
    EXPECT_EQ(ItemCounts[9], 1);
    ItemCounts[0] = 50;
    // With the money below zero even a 100-priced kind under its limit is refused, and the cursor
    // press before it still works.
    Hero.money = -500;  // after a night she could not pay for
    ShopFrame({});
    ShopFrame({VK_UP});
    ShopFrame({});
    ShopFrame({VK_X});
    EXPECT_EQ(Shop.cursor, 0);
    EXPECT_EQ(ItemCounts[0], 50);
    EXPECT_EQ(Hero.money, -500);
}

// Only row 0 is stocked. After twelve Down presses the cursor rests on row 9, the last row, and Up
// at row 0 leaves it at 0.
TEST_F(InnShop, TheCursorStopsAtBothEndsAndEmptyRowsSellNothing) {
    Stock({2});
    ShopEnter();
    Hero.money = 100000;
    ShopFrame({VK_UP});
    EXPECT_EQ(Shop.cursor, 0);
    for (int i = 0; i < 12; ++i) {
        ShopFrame({VK_DOWN});
        ShopFrame({});
    }
    EXPECT_EQ(Shop.cursor, 9);
    int32_t before[10];
    for (int k = 0; k < 10; ++k) before[k] = ItemCounts[k];
    ShopFrame({VK_X});
    // Buying on an ITEM_KIND_EMPTY row changes no count and no money.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ItemCounts[k], before[k]);
    EXPECT_EQ(Hero.money, 100000);
    StockList[9] = 77;  // a kind outside the list is an empty row too
    ShopFrame({});
    ShopFrame({VK_X});
    EXPECT_EQ(Hero.money, 100000);
    // A frame without C keeps the shop open. C closes it and sets the latch, as leaving the inn
    // does.
    EXPECT_FALSE(ShopFrame({}));
    EXPECT_TRUE(ShopFrame({VK_C}));
    EXPECT_EQ(KeyHeld, 1);

    Stock({0, 5});  // the cursor moves before the purchase: Down with X buys the row below
    ShopEnter();
    // Cleared because closing with C left KeyHeld at 1, which would swallow the combined press.
    KeyHeld = 0;
    ShopFrame({VK_DOWN, VK_X});
    EXPECT_EQ(Shop.cursor, 1);
    // before[] was taken when nothing had been bought yet, so it still holds the counts here.
    EXPECT_EQ(ItemCounts[5], before[5] + 1);
    EXPECT_EQ(ItemCounts[0], before[0]);
}

// On map 119, with the camera and her position set here, holding Up while RunTownsfolk runs opens
// the shop with the fixed stock below.
TEST_F(InnShop, Map119SellsKindNineOnEveryRowFromRowFour) {
    ShopActive = 0;
    ScrollX = -2376;
    SpawnTownsfolk(119);
    PlaceHero(288);
    ReleaseKeys();
    HoldKey(VK_UP);
    RunTownsfolk(119);
    ASSERT_EQ(ShopActive, 1);
    const int32_t rows[10] = {1, 2, 3, 4, 9, 9, 9, 9, 9, 9};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(StockList[r], rows[r]);
    ShopEnter();
    Hero.money = 100000;
    // The loop's first empty frame clears this latch, so each Down afterwards is a fresh press.
    KeyHeld = 1;
    // Nine Down presses walk the cursor from row 0 to row 9. A purchase is made at each of rows 4
    // to 9, six in all, so ItemCounts[9] goes from 0 to 6.
    for (int r = 0; r < 9; ++r) {
        ShopFrame({});
        ShopFrame({VK_DOWN});
        ShopFrame({});
        if (Shop.cursor >= 4) {
            const int32_t before = ItemCounts[9];
            ShopFrame({VK_X});
            EXPECT_EQ(ItemCounts[9], before + 1) << "row " << Shop.cursor;
        }
    }
    EXPECT_EQ(ItemCounts[9], 6);
}

TEST_F(InnShop, ItemTextsPricesAndIcons) {
    const struct {
        int kind, price;
        const char* text;
    } items[] = {{0, 100, "┗団子：ＨＰを５％回復。限界あり。持数100"},
                 {4, 1600, "┗魚：ＨＰを50％回復。限界あり。持数100"},
                 {6, 600, "┗芋おにぎり：ＨＰを10％回復。限界なし。持数100"},
                 {9, 4800, "┗薬水：ＨＰを50％回復。限界なし。持数100"},
                 {10, 0, "なし"},
                 {-1, 0, "なし"},
                 {1000, 0, "なし"}};
    // Kinds 10, -1 and 1000 are outside the list: they get the same fallback text and a price of
    // 0.
    for (const auto& i : items) {
        char text[200];
        FormatItemDescription(i.kind, 100, text, sizeof text);
        EXPECT_STREQ(text, i.text);
        EXPECT_EQ(ItemPrice(i.kind), i.price);
    }
    EXPECT_FLOAT_EQ(ItemIcon(7).left, 0.875f);
    EXPECT_FLOAT_EQ(ItemIcon(7).top, 0.21875f + 0.0625f * 2);
    EXPECT_FLOAT_EQ(ItemIcon(10).top, 0.53125f);
    char tiny[4];
    // With a 4-byte buffer the text is cut and tiny[3] still holds the terminator.
    FormatItemDescription(3, 55, tiny, sizeof tiny);  // a short buffer is cut, never overrun
    EXPECT_EQ(tiny[3], '\0');
}

}  // namespace

namespace {

// Through the in-game frame: the shop door of map 113, one dumpling a press until she holds
// 100 of them, then the money stays and C gives the map back.
TEST_F(InnShop, TheGameFrameRunsAShopUntilACountReachesAHundred) {
    // State 2 × 113 enters map 113. One frame later the state is 227, the running state of that
    // map, with no event active.
    g_Frame = 3;
    MapState = 2 * 113;
    ScrollX = -5060;
    ReleaseKeys();
    RunInGameFrame();
    ASSERT_EQ(MapState, 227);
    ASSERT_EQ(EventActive, 0);
    // Only Up is held, since ReleaseKeys ran before the previous frame. At the door it opens the
    // shop, with ShopState at 3.
    HoldKey(VK_UP);
    RunInGameFrame();
    EXPECT_EQ(ShopActive, 1);
    EXPECT_EQ(ShopState, 3) << "entered; first drawn on the next frame";
    Hero.money = 20000;
    ItemCounts[0] = 10;
    int presses = 0;
    // Each press is a released frame followed by a frame with X. From 10 to 100 dumplings takes 90
    // presses at 100 each, 9000 in all, so 20000 drops to 11000. The limit of 200 only stops a
    // runaway loop.
    while (ItemCounts[0] < 100 && presses < 200) {
        ReleaseKeys();
        RunInGameFrame();
        HoldKey(VK_X);
        RunInGameFrame();
        ++presses;
    }
    EXPECT_EQ(presses, 90);
    EXPECT_EQ(Hero.money, 20000 - 90 * 100);
    ReleaseKeys();
    RunInGameFrame();
    // One more press at 100 of a kind buys nothing and leaves the money at 11000.
    HoldKey(VK_X);
    RunInGameFrame();
    EXPECT_EQ(ItemCounts[0], 100);
    EXPECT_EQ(Hero.money, 11000);
    ReleaseKeys();
    RunInGameFrame();
    HoldKey(VK_C);
    RunInGameFrame();
    // C closes the shop and hands control back to the map, which stays in running state 227.
    EXPECT_EQ(ShopActive, 0);
    EXPECT_EQ(EventActive, 0);
    EXPECT_EQ(MapState, 227);
}

}  // namespace
