// The townsfolk: talk starts and their latch, overlapping talkers, the talks' ends, the
// cards and their spin, every inn and shop door, sellers, merchants and the rest talks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/map_state.h"
#include "core/run_state.h"
#include "menus/new_game.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "story/talk_text.h"
#include "story/townsfolk.h"
#include "story/townsfolk_data.h"
#include "world/map_table.h"
#include "world_test_device.h"

namespace {

// Fixture for the townsfolk on the headless device. Each test starts from a new game's run state
// with the townsfolk quads and the full-screen fade quad built. The helpers below call the
// townsfolk and talk routines one frame at a time by hand, instead of through the in-game frame,
// so a test can stop between any two frames and read the globals.
class Townsfolk : public HeadlessDevice {
protected:
    void SetUp() override {
        OpenDevice(true);
        ResetRunToNewGame();
        InitTownsfolkQuads();
        InitQuad(&g_FadeQuad, 640, 480, 255);
        KeyHeld = 0;
        AdvanceLock = 0;
        TalkLine = 0;
    }
    // The run is reset again on the way out, so the flags, cards, stock and talk slots a test
    // changed are back at a new game's values before the device closes.
    void TearDown() override {
        ResetRunToNewGame();
        HeadlessDevice::TearDown();
    }
    // The map entered with the camera at `scroll` and the heroine standing at height y.
    void Enter(int map, float scroll, float y = 288) {
        // A shop, inn or talk left open by an earlier Enter in the same test is closed here first.
        // Entering also brings TalkLine back to 0, as TalksOutsideTheTableEndOrDoNothing checks,
        // though this helper never writes it directly.
        ShopActive = ShopState = 0;
        EventActive = 0;
        ScrollX = scroll;
        SpawnTownsfolk(map);
        PlaceHero(y);
        // PlaceHero clears her state (see world_frame_test), so control is given back afterwards;
        // without it, Up could neither start a talk nor open a door.
        Hero.state = HERO_CONTROL;
    }
    // The doors alone: villagers standing at a door would start their talk first.
    void EnterWithoutFigures(int map, float scroll, float y) {
        Enter(map, scroll, y);
        // Every slot is hidden, the card's included, so a press can only reach a door.
        for (TownsfolkFigure& f : TownsfolkTable) f.shown = 0;
    }
    // One frame of the world's townsfolk with Up held (and X when asked).
    void PressUp(int map) {
        // The keys are released on both sides, so only Up is down for this one call and nothing
        // leaks into the next helper. KeyHeld is left as the caller set it, and that value decides
        // whether the press counts as fresh.
        ReleaseKeys();
        HoldKey(VK_UP);
        RunTownsfolk(map);
        ReleaseKeys();
    }
    // One frame of every running talk, as the map's run routine calls them.
    void TalkFrame(bool x) {
        // Slots run in index order 0 to 9, and that order matters when talks overlap: a later slot
        // sees TalkLine as an earlier slot left it on the same frame. KeyHeld is set after every
        // talk has run, like the in-game frame's end-of-frame latch, so an X on the next frame is
        // fresh only if this frame's X was up.
        ReleaseKeys();
        if (x) HoldKey(VK_X);
        for (int i = 0; i < 10; ++i) {
            if (TalkSlot[i]) RunTownsfolkTalk(i);
        }
        KeyHeld = x ? 1 : 0;  // the in-game frame's latch
        ReleaseKeys();
    }
    // The sum counts running talks only because each slot holds 0 or 1.
    int RunningTalks() {
        int n = 0;
        for (uint8_t t : TalkSlot) n += t;
        return n;
    }
};

// The three gates are tried one at a time: latched key, guarding, no Up. Only the last press, with
// all three met, starts slot 1's talk and stops the world through EventActive.
TEST_F(Townsfolk, UpStartsATalkOnlyWithAFreshKeyAndTheHeroineInControl) {
    // She stands at screen x 300, so a scroll of 300 - 2968 = -2668 puts her at world x 2968,
    // beside villager 11.
    Enter(8, 300 - 2968);  // villager 11 stands where she stands
    KeyHeld = 1;
    PressUp(8);
    EXPECT_EQ(RunningTalks(), 0) << "X still held from the last line";
    KeyHeld = 0;
    Hero.state = HERO_GUARD;
    PressUp(8);
    EXPECT_EQ(RunningTalks(), 0) << "guarding";
    Hero.state = HERO_CONTROL;
    RunTownsfolk(8);
    EXPECT_EQ(RunningTalks(), 0) << "no Up";
    PressUp(8);
    EXPECT_EQ(TalkSlot[1], 1);
    EXPECT_EQ(EventActive, 1);
}

TEST_F(Townsfolk, AOneLineTalkEndsOnTheFrameAfterX) {
    Enter(8, 300 - 2968);
    PressUp(8);
    ASSERT_EQ(TalkSlot[1], 1);
    TalkFrame(false);
    TalkFrame(false);
    EXPECT_EQ(TalkSlot[1], 1);
    EXPECT_EQ(AdvanceLock, 0);
    TalkFrame(true);
    EXPECT_EQ(TalkLine, 1);
    EXPECT_EQ(TalkSlot[1], 1) << "the line still shows on the frame of the press";
    TalkFrame(false);
    EXPECT_EQ(TalkSlot[1], 0);
    EXPECT_EQ(TalkLine, 0);
    EXPECT_EQ(EventActive, 0);
    EXPECT_EQ(AdvanceLock, 1);
}

// Flag 6 hides map 4's slot 0 (see StoryFiguresFollowTheirFlags), so it is cleared to have her
// there.
TEST_F(Townsfolk, HoldingXShowsEachLineUntilAFreshPress) {
    StoryFlags[6] = 0;
    Enter(4, 300 - 1300);
    PressUp(4);
    ASSERT_EQ(TalkSlot[0], 1);
    TalkFrame(true);
    EXPECT_EQ(TalkLine, 1);
    for (int i = 0; i < 5; ++i) {
        ReleaseKeys();
        HoldKey(VK_X);
        RunTownsfolkTalk(0);  // KeyHeld stays 1 while X is held
    }
    EXPECT_EQ(TalkLine, 1);
}

// All three slots start from one press, because the three villagers stand within reach of the same
// spot.
TEST_F(Townsfolk, OverlappingTalkersAllStartAndShareTheLineCounter) {
    Enter(47, 300 - 5529);  // three villagers stand together
    PressUp(47);
    EXPECT_EQ(TalkSlot[3] + TalkSlot[4] + TalkSlot[5], 3);

    // Two one-line talks at once: the first X moves the earlier one on, the later one finds
    // the shared counter past its line and ends, putting it back to 0; the earlier one then
    // shows its line again and ends only after a second press.
    Enter(47, 300 - 5529);
    // Two slots are set by hand to get exactly two one-line talks. Slot 3 runs before slot 4 in
    // TalkFrame's order, which is why slot 3 advances and slot 4 ends.
    TalkSlot[3] = TalkSlot[4] = 1;
    EventActive = 1;
    TalkFrame(false);
    EXPECT_EQ(RunningTalks(), 2);
    TalkFrame(true);
    EXPECT_EQ(TalkSlot[3], 1);
    EXPECT_EQ(TalkSlot[4], 0);
    EXPECT_EQ(TalkLine, 0);
    TalkFrame(false);
    EXPECT_EQ(TalkSlot[3], 1);
    EXPECT_EQ(EventActive, 1);
    TalkFrame(true);
    TalkFrame(false);
    EXPECT_EQ(RunningTalks(), 0);
    EXPECT_EQ(EventActive, 0);
}

// The indices -1, 10 and 1000 lie outside the ten slots. Running them must neither start nor end
// anything, so EventActive stays 0.
TEST_F(Townsfolk, TalksOutsideTheTableEndOrDoNothing) {
    Enter(8, 0);
    RunTownsfolkTalk(-1);
    RunTownsfolkTalk(10);
    RunTownsfolkTalk(1000);
    EXPECT_EQ(EventActive, 0);
    TalkSlot[7] = 1;  // map 8 has no talk 7: it ends at once
    EventActive = 1;
    TalkFrame(false);
    EXPECT_EQ(TalkSlot[7], 0);
    EXPECT_EQ(EventActive, 0);
    TalkLine = -5;  // a counter gone wrong ends the talk rather than reading before it
    TalkSlot[0] = 1;
    TalkFrame(false);
    EXPECT_EQ(TalkSlot[0], 0);
    TalkLine = 3;  // a talk cut off by leaving the map does not carry its line into the next
    Enter(8, 300 - 2968);
    EXPECT_EQ(TalkLine, 0);
}

// The texture is eight cells wide (7/8 = 0.875), so a left u under 0.126 means column 0. The
// recorded string is runs of 5 plain, 6 mirrored, 4 plain and 6 mirrored frames.
TEST_F(Townsfolk, TheCardSpinsPlainFiveThenMirroredAndRoundAgain) {
    Enter(19, 0);
    const SpriteQuad& q = TownsfolkTable[TOWNSFOLK_CARD_SLOT].quad;
    ASSERT_EQ(TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown, 1);
    EXPECT_GT(q.v[0].u, 0.875f) << "it lies on cell (7, 7) until it first turns";
    std::string seen;
    for (int i = 0; i < 21; ++i) {
        RunTownsfolk(19);
        // A frame counts as mirrored when the left vertex samples further right in the texture
        // than the right vertex.
        const bool mirrored = q.v[0].u > q.v[1].u;
        EXPECT_LT(q.v[1].v, 1.0f);
        EXPECT_LT(std::min(q.v[0].u, q.v[1].u), 0.126f) << "cell (0, 7)";
        seen += mirrored ? 'M' : 'P';
    }
    EXPECT_EQ(seen, "PPPPPMMMMMMPPPPMMMMMM");
}

// Map 19's card lies at world x 1372 at height 192. The card is talk 0 of its map, and
// CardFlags[2] is what keeps it hidden on the second entry.
TEST_F(Townsfolk, FindingACardSetsItsFlagAtTheTalksEndAndItNeverComesBack) {
    Enter(19, 300 - 1372, 192);
    PressUp(19);
    ASSERT_EQ(TalkSlot[0], 1);
    TalkFrame(true);
    EXPECT_EQ(CardFlags[2], 0) << "set only when the talk ends";
    TalkFrame(false);
    EXPECT_EQ(CardFlags[2], 1);
    EXPECT_EQ(TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown, 0);
    Enter(19, 300 - 1372, 192);
    EXPECT_EQ(TownsfolkTable[TOWNSFOLK_CARD_SLOT].shown, 0);
}

// Each row gives the card's index, its map, the spot it lies on, and the story flag that must be
// set before it shows (-1 for none). Each card is checked from a fresh new game: hidden until its
// flag is set, then shown at its spot, then gone once found.
TEST_F(Townsfolk, CardsLieWhereTheTableSaysUnderTheirFlags) {
    const struct {
        int card, map;
        float x, y;
        int flag;
    } cards[] = {{0, 57, 2732, 160, 34},  {1, 36, 4108, 288, -1},  {2, 19, 1372, 192, -1},
                 {3, 64, 672, 288, -1},   {4, 73, 2156, 256, 44},  {5, 99, 7580, 256, 49},
                 {6, 102, 6844, 288, -1}, {7, 111, 4492, 128, -1}, {8, 118, 5536, 256, -1},
                 {9, 145, 7464, 288, -1}};
    for (const auto& c : cards) {
        ResetRunToNewGame();
        Enter(c.map, 0);
        // This is a reference into the table, so after each Enter it reads the slot as that spawn
        // rebuilt it.
        const TownsfolkFigure& f = TownsfolkTable[TOWNSFOLK_CARD_SLOT];
        EXPECT_EQ(f.shown, c.flag < 0 ? 1 : 0) << "card " << c.card;
        if (c.flag >= 0) {
            StoryFlags[c.flag] = 1;
            Enter(c.map, 0);
        }
        EXPECT_EQ(f.shown, 1) << "card " << c.card;
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(kCardSpots[c.card].map, c.map);
        CardFlags[c.card] = 1;
        Enter(c.map, 0);
        EXPECT_EQ(f.shown, 0) << "card " << c.card << " already found";
    }
    // Cards 2 and 5 share one message; card 9's text is pinned to the exact literal.
    EXPECT_STREQ(kCardSpots[5].message, kCardSpots[2].message);
    EXPECT_STREQ(kCardSpots[9].message, "\n\t\t\t\t花札(赤丹)を見つけた。");
}

// Map 64 holds card 3 as well as this villager at x 1148. Ending the villager's talk 1 must leave
// every card flag at 0.
TEST_F(Townsfolk, AVillagerSharingTheCardsMapLeavesEveryCardFlagAlone) {
    Enter(64, 300 - 1148);
    PressUp(64);
    ASSERT_EQ(TalkSlot[1], 1);
    TalkFrame(true);
    TalkFrame(false);
    EXPECT_EQ(TalkSlot[1], 0);
    for (int c = 0; c < CARD_COUNT; ++c) EXPECT_EQ(CardFlags[c], 0);
}

// Every inn and shop door: the range's ends open it, one pixel outside and a wrong
// height do not, and a shop door writes its whole stock list.
TEST_F(Townsfolk, EveryDoorOpensOnItsRangeAndHeightOnly) {
    // E is the value expected in each stock row past a shop's list, up to STOCK_ROWS. The list s19
    // also names it as its own last entry.
    const int E = 10;
    const std::vector<int> none, s01{0, 1}, s02{0, 1, 2}, s03{0, 1, 2, 3}, s04{0, 1, 2, 3, 4}, s56{5, 6},
        s58{5, 6, 7, 8}, s07{0, 1, 2, 3, 4, 5, 6, 7}, s09{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, s3489{3, 4, 8, 9},
        s119{1, 2, 3, 4, 9, 9, 9, 9, 9, 9}, s19{1, 2, 3, 4, 5, 6, 7, 8, 9, E};
    // Each door row gives its map, whether it is an inn or a shop, the inclusive scroll range a..b
    // that opens it, the height she must stand at, and the stock list. atLeast marks the one door
    // that takes any height from h downward.
    const struct {
        int map;
        bool inn;
        float a, b, h;
        const std::vector<int>& stock;
        bool atLeast = false;
    } doors[] = {
        {0, true, -688, -664, 288, none},       {8, true, -1584, -1560, 256, none},
        {8, false, -2352, -2328, 288, s01},     {10, true, -1520, -1496, 256, none},
        {10, false, -4496, -4472, 256, s01},    {14, true, -720, -696, 288, none},
        {14, true, -2928, -2904, 288, none},    {14, false, -1968, -1944, 288, s02},
        {23, true, -816, -792, 288, none},      {23, false, -1968, -1944, 288, s03},
        {26, true, -528, -504, 288, none},      {26, false, -3756, -3732, 288, s03},
        {37, true, -6317, -6269, 288, none},    {37, false, -4949, -4925, 288, s04},
        {40, true, -2320, -2296, 288, none},    {40, false, -3568, -3544, 288, s04},
        {44, true, -368, -344, 288, none},      {44, true, -6480, -6456, 288, none},
        {44, false, -1168, -1144, 288, s04},    {44, false, -6096, -6072, 288, s04},
        {47, true, -916, -892, 288, none},      {47, true, -5460, -5436, 288, none},
        {47, false, -2612, -2588, 288, s04},    {47, false, -5876, -5852, 288, s04},
        {50, true, -662, -638, 288, none},      {50, false, -2320, -2296, 288, s04},
        {50, false, -2704, -2680, 288, s56},    {64, true, -752, -728, 288, none},
        {64, true, -4912, -4888, 288, none},    {64, false, -1392, -1368, 256, s04, true},
        {64, false, -3836, -3812, 256, s58},    {76, true, -528, -504, 288, none},
        {76, false, -3152, -3128, 256, s07},    {79, true, -368, -344, 288, none},
        {79, false, -1712, -1688, 288, s07},    {103, true, -2388, -2364, 288, none},
        {103, false, -1332, -1308, 288, s07},   {108, true, -5108, -5084, 288, none},
        {108, false, -3476, -3452, 288, s07},   {112, true, -692, -668, 288, none},
        {112, false, -1716, -1692, 288, s09},   {113, true, -5648, -5624, 288, none},
        {113, false, -5072, -5048, 288, s09},   {117, true, -692, -668, 288, none},
        {117, false, -1716, -1692, 288, s3489}, {119, true, -1620, -1596, 288, none},
        {119, false, -2388, -2364, 288, s119},  {123, true, -4500, -4476, 288, none},
        {123, false, -2516, -2492, 288, s19},   {124, true, -692, -668, 288, none},
        {124, false, -1716, -1692, 288, s3489}, {134, true, -6288, -6264, 288, none},
        {134, false, -4720, -4696, 288, s09},
    };
    // Doors from the table are counted per map for the completeness check at the end. The highest
    // map in the table is 134, within the 200 entries.
    int doorsPerMap[200] = {};
    for (const auto& d : doors) {
        ++doorsPerMap[d.map];
        for (float scroll : {d.a, d.b}) {
            // Each row is filled with -7 first, so a row the door leaves unwritten fails the check
            // instead of passing on the previous door's value.
            for (int i = 0; i < STOCK_ROWS; ++i) StockList[i] = -7;
            EnterWithoutFigures(d.map, scroll, d.h);
            PressUp(d.map);
            EXPECT_EQ(ShopActive, 1) << "map " << d.map << " at " << scroll;
            EXPECT_EQ(EventActive, 1);
            // An inn opens with ShopState 0 and a shop with 2.
            EXPECT_EQ(ShopState, d.inn ? 0 : 2) << "map " << d.map << " at " << scroll;
            EXPECT_EQ(RunningTalks(), 0);
            if (!d.inn) {
                for (int row = 0; row < STOCK_ROWS; ++row) {
                    const int want = row < int(d.stock.size()) ? d.stock[row] : E;
                    EXPECT_EQ(StockList[row], want) << "map " << d.map << " row " << row;
                }
            }
        }
        const float wrongHeight = d.atLeast ? d.h - 32 : (d.h == 288 ? 256 : 288);
        const struct {
            float scroll, y;
        } refused[] = {{d.a - 1, d.h}, {d.b + 1, d.h}, {d.a, wrongHeight}, {d.b, wrongHeight}};
        for (const auto& r : refused) {
            EnterWithoutFigures(d.map, r.scroll, r.y);
            PressUp(d.map);
            EXPECT_EQ(ShopActive, 0) << "map " << d.map << " at " << r.scroll << ", y " << r.y;
        }
        if (d.atLeast) {
            EnterWithoutFigures(d.map, d.a, 320);
            PressUp(d.map);
            EXPECT_EQ(ShopActive, 1) << "map 64's shop takes any height from 256 down";
        }
    }
    // No door of the table is missing from the game's, and none is added.
    for (int i = 0; i < kTownsMapCount; ++i) {
        int n = 0;
        for (const FolkDoor& d : kTownsMaps[i].doors) n += d.kind == DOOR_INN || d.kind == DOOR_SHOP;
        EXPECT_EQ(n, doorsPerMap[kTownsMaps[i].map]) << "map " << kTownsMaps[i].map;
    }
}

// In map 40 a villager stands in the inn's doorway: Up there starts her talk and not the
// inn as well (both at once would take the same X); a step further on reaches the inn.
TEST_F(Townsfolk, ATalkStartedAtADoorKeepsTheDoorShut) {
    // Both scrolls lie inside the inn's range -2320..-2296 from the door table; only the
    // villager's reach tells them apart.
    Enter(40, -2320);
    PressUp(40);
    EXPECT_EQ(TalkSlot[1], 1);
    EXPECT_EQ(ShopActive, 0);
    Enter(40, -2300);
    PressUp(40);
    EXPECT_EQ(TalkSlot[1], 0);
    EXPECT_EQ(ShopActive, 1);
}

// Maps 123 and 134 enter with an inn price of 0. The second loop requires every towns map to be
// one whose townsfolk run at all.
TEST_F(Townsfolk, EveryMapWithTownsfolkEntersWithTheInnPriceOfItsTable) {
    const struct {
        int map, price;
    } prices[] = {{0, 200},    {8, 500},    {10, 700},   {14, 700},   {23, 800},   {26, 800},
                  {37, 800},   {40, 800},   {44, 800},   {47, 800},   {50, 800},   {64, 800},
                  {76, 1000},  {79, 1000},  {103, 1000}, {108, 1000}, {112, 1500}, {113, 1500},
                  {117, 1500}, {124, 1500}, {119, 1500}, {123, 0},    {134, 0}};
    for (const auto& p : prices) {
        const MapInfo* m = FindMap(p.map);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->innPrice, p.price) << "map " << p.map;
    }
    for (int i = 0; i < kTownsMapCount; ++i) {
        const MapInfo* m = FindMap(kTownsMaps[i].map);
        ASSERT_NE(m, nullptr) << kTownsMaps[i].map;
        EXPECT_TRUE(m->hasTownsfolk) << "map " << kTownsMaps[i].map << " never runs its townsfolk";
    }
}

// Both scrolls start slot 0's talk at height 256, but the same scroll at 288 does not, so this
// spot is bound to a height the way doors are.
TEST_F(Townsfolk, InMap23UpAtTheEmptySpotStartsTheFirstVillagersTalk) {
    Enter(23, -4080, 256);
    PressUp(23);
    EXPECT_EQ(TalkSlot[0], 1);
    Enter(23, -4056, 256);
    PressUp(23);
    EXPECT_EQ(TalkSlot[0], 1);
    Enter(23, -4056, 288);
    PressUp(23);
    EXPECT_EQ(TalkSlot[0], 0);
}

// Map 72 writes its stock as soon as the talk starts (row 9 is already 9 after Up); map 154 writes
// nothing until the talk ends.
TEST_F(Townsfolk, SellersOpenTheShopWhenTheirTalkEnds) {
    const struct {
        int map;
        float x, y;
        bool stockAtStart;
    } sellers[] = {{72, 1996, 256, true}, {154, 7472, 288, false}};
    for (const auto& s : sellers) {
        Enter(s.map, 300 - s.x, s.y);
        for (int i = 0; i < STOCK_ROWS; ++i) StockList[i] = -7;
        PressUp(s.map);
        ASSERT_EQ(TalkSlot[0], 1) << s.map;
        EXPECT_EQ(StockList[9], s.stockAtStart ? 9 : -7) << s.map;
        int frames = 0;
        // Alternating X and release moves one line every two frames. Map 72's talk 0 has 9 lines,
        // so it ends after 18 frames. The cap of 100 stops a talk that never ends from hanging the
        // test.
        while (TalkSlot[0] && frames < 100) {
            TalkFrame(frames % 2 == 0);
            ++frames;
        }
        const TalkText* text = FindTalkText(s.map, 0);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(frames, 2 * text->lineCount) << s.map;
        EXPECT_EQ(ShopActive, 1);
        EXPECT_EQ(ShopState, 2);
        EXPECT_EQ(EventActive, 1) << "the shop keeps the world stopped";
        for (int row = 0; row < STOCK_ROWS; ++row) EXPECT_EQ(StockList[row], row) << s.map;
    }
}

// Map 55 has a merchant at 964 and one at 1716, each with its own stock, and a guest at 644 whose
// talk 0 has 8 lines.
TEST_F(Townsfolk, Map55MerchantsOpenTheirShopsAndTheGuestsTalkRestsHer) {
    Enter(55, 300 - 964);
    PressUp(55);
    EXPECT_EQ(ShopActive, 1);
    EXPECT_EQ(StockList[4], 4);
    EXPECT_EQ(StockList[5], 10);
    Enter(55, 300 - 1716);
    PressUp(55);
    EXPECT_EQ(ShopActive, 1);
    // The list skips 5 and 8, and its tail is filled with 10 like the door shops' E.
    const int32_t b[] = {1, 2, 3, 4, 6, 7, 10, 10, 10, 10};
    for (int row = 0; row < STOCK_ROWS; ++row) EXPECT_EQ(StockList[row], b[row]);

    for (int round = 0; round < 2; ++round) {  // the fades start from 0 each time
        Enter(55, 300 - 644);
        ASSERT_NE(GuestActor, nullptr);
        Hero.hp = 10;
        PressUp(55);
        ASSERT_EQ(TalkSlot[0], 1);
        for (int line = 0; line < 7; ++line) {
            TalkFrame(true);
            TalkFrame(false);
        }
        EXPECT_EQ(TalkLine, 7);
        int frames = 0;
        while (TalkLine == 7 && frames < 1000) {
            TalkFrame(true);  // X does not hurry the night
            ++frames;
        }
        EXPECT_EQ(frames, 255) << "256 frames of night with the one after the seventh press";
        EXPECT_EQ(Hero.hp, 10);
        TalkFrame(false);
        EXPECT_EQ(Hero.hp, Hero.maxHp);
        while (TalkSlot[0] && frames < 2000) {
            TalkFrame(false);
            ++frames;
        }
        EXPECT_EQ(TalkSlot[0], 0);
        EXPECT_EQ(EventActive, 0);
        EXPECT_EQ(TalkFadeAlpha, 0);
    }
    // Flag 35 removes the guest from map 55 on the next entry.
    StoryFlags[35] = 1;
    Enter(55, 300 - 644);
    EXPECT_EQ(GuestActor, nullptr);
}

// Map 4's talk 0 has 10 lines, so lineCount - 1 presses leave her on the last line. HP is dropped
// to 2 and refilled again after one more frame with no press.
TEST_F(Townsfolk, Map4sLastLineRefillsHer) {
    Enter(4, 300 - 1300);
    PressUp(4);
    const TalkText* text = FindTalkText(4, 0);
    ASSERT_NE(text, nullptr);
    Hero.hp = 1;
    for (int line = 0; line + 1 < text->lineCount; ++line) {
        TalkFrame(true);
        TalkFrame(false);
    }
    EXPECT_EQ(Hero.hp, Hero.maxHp);
    Hero.hp = 2;
    TalkFrame(false);
    EXPECT_EQ(Hero.hp, Hero.maxHp) << "on every frame the line shows";
}

// Each case gives the map, the figure slot, the flags set before entering, and whether the figure
// shows. For example, map 26's slot 0 appears only with flag 16, and its slot 1 goes once flags 16
// and 24 are both set. Every case starts from a fresh new game.
TEST_F(Townsfolk, StoryFiguresFollowTheirFlags) {
    const struct {
        int map, slot;
        std::vector<int> set;
        bool shown;
    } cases[] = {
        {0, 0, {}, true},         {0, 0, {1}, false},   {0, 1, {0}, false},        {4, 0, {6}, false},
        {26, 0, {}, false},       {26, 0, {16}, true},  {26, 1, {16, 24}, false},  {79, 0, {48}, true},
        {79, 0, {48, 49}, false}, {123, 2, {59}, true}, {123, 2, {59, 68}, false}, {140, 1, {70}, true},
        {140, 1, {}, false},
    };
    for (const auto& c : cases) {
        ResetRunToNewGame();
        for (int f : c.set) StoryFlags[f] = 1;
        Enter(c.map, 0);
        EXPECT_EQ(TownsfolkTable[c.slot].shown, c.shown ? 1 : 0) << "map " << c.map << " slot " << c.slot;
    }
}

// The talk content: every talk the table can start has its lines, the story talks have
// their lengths, and no two villagers say the same thing.
TEST_F(Townsfolk, EveryTalkHasItsLinesAndNoVillagerRepeatsAnother) {
    // Every anonymous line, one whose text begins with a newline, goes into this set across all
    // maps; a failed insert means two villagers share a line.
    std::set<std::string> villagerLines;
    for (int i = 0; i < kTownsMapCount; ++i) {
        const TownsMap& m = kTownsMaps[i];
        std::set<int> talks;
        for (const FolkFigure& f : m.figures) {
            if (f.kind == FIG_NONE || f.talk == NO_TALK) continue;
            talks.insert(f.talk);
            const TalkText* text = FindTalkText(m.map, f.talk);
            // Figures in slots 10 and up whose talk ends plainly are villagers, and each must say
            // exactly one line.
            if (f.slot >= 10 && text && m.talks[f.talk].end == TALK_PLAIN) {
                EXPECT_EQ(text->lineCount, 1) << "villagers say one line: map " << m.map;
            }
        }
        for (const FolkDoor& d : m.doors) {
            if (d.kind == DOOR_TALK) talks.insert(d.arg);
        }
        // On a map with a card, talk 0 belongs to the card, so no figure or door may start it.
        if (m.card != NO_CARD) {
            EXPECT_EQ(talks.count(0), 0u) << "map " << m.map << ": the card is talk 0";
        }
        for (int t : talks) {
            const TalkText* text = FindTalkText(m.map, t);
            ASSERT_NE(text, nullptr) << "map " << m.map << " talk " << t;
            EXPECT_GE(text->lineCount, 1);
            for (int l = 0; l < text->lineCount; ++l) {
                const TalkLineText* line = TalkLineAt(text, l);
                EXPECT_LE(line->face, 89);
                if (line->text[0] == '\n') {
                    EXPECT_EQ(line->face, 0) << "an anonymous villager shows face 0";
                    EXPECT_TRUE(villagerLines.insert(line->text).second) << "map " << m.map << " talk " << t;
                }
            }
        }
    }
    // Line counts of the story talks, given in talk-index order for each map.
    const struct {
        int map;
        std::vector<int> lines;
    } story[] = {{0, {1}},  {4, {10}},           {26, {1, 1}}, {55, {8}},     {72, {9}},
                 {79, {7}}, {123, {1, 2, 4, 4}}, {125, {1}},   {141, {1, 1}}, {154, {9}}};
    for (const auto& s : story) {
        for (size_t t = 0; t < s.lines.size(); ++t) {
            const TalkText* text = FindTalkText(s.map, int(t));
            ASSERT_NE(text, nullptr) << "map " << s.map << " talk " << t;
            EXPECT_EQ(text->lineCount, s.lines[t]) << "map " << s.map << " talk " << t;
        }
    }
    int map140 = 0;
    for (int t = 0; t < 3; ++t) {
        const TalkText* text = FindTalkText(140, t);
        ASSERT_NE(text, nullptr);
        map140 += text->lineCount;
    }
    EXPECT_EQ(map140, 11);
    // TalkLineAt returns null outside a talk. Map 4's talk 0 has 10 lines, so index 10 is one past
    // its end, and -1 is before its start. Map 8 has no talk 9 at all.
    EXPECT_EQ(TalkLineAt(FindTalkText(4, 0), 10), nullptr);
    EXPECT_EQ(TalkLineAt(FindTalkText(4, 0), -1), nullptr);
    EXPECT_EQ(FindTalkText(8, 9), nullptr);
}

}  // namespace
