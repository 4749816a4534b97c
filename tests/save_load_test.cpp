// Saving and loading through the real slot files: every field of the record, the progress
// mark, empty and damaged slots, writes cut off part-way, and the slot names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "core/save_file.h"
#include "core/shell.h"
#include "menus/new_game.h"
#include "menus/save_menu.h"
#include "menus/save_record.h"
#include "platform/system.h"
#include "player/hero.h"
#include "save_slot_util.h"

namespace {

// Makes a fresh game folder with an empty Save/ inside; mkdtemp fills in the XXXXXX of the
// writable array, so each call gets a new folder.
std::string MakeGameDir() {
    char tmpl[] = "/tmp/miravel2-save-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    mkdir((dir + "/Save").c_str(), 0755);
    return dir;
}

// A failed write is a fatal failure, but ASSERT_TRUE inside a helper ends only this helper, not
// the calling test.
void WriteText(const std::string& path, const std::string& text) {
    ASSERT_TRUE(saveslot::WriteBytes(path, text)) << path;
}

// Reads the whole file as raw bytes; a missing file reads as an empty string, so a size check of 0
// also covers absence.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The game keeps its run in globals, so each test gets its own folder opened by sys_Init and a run
// reset to a new game; without this reset, one test's hero, keys and menu state would leak into
// the next.
class SaveLoad : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        dir = MakeGameDir();
        ASSERT_TRUE(sys_Init(dir.c_str()));
        memset(KeyState, 0, sizeof KeyState);
        PadFlags = 0;
        ResetRunToNewGame();
        g_GameLevel = LEVEL_NORMAL;
        g_LoadData = 0;
        // A marker frame mode: a load that leaves it at 3 left play where it was, while 2 (empty
        // slot) and 0 (back to the title) show that the load switched it.
        g_Frame = 3;
        SaveKeptValue = 0;
        for (int32_t& v : Hero.spareValues) v = 0;
        Hero.costume = 0;
        ResetSaveSlotCursor();
        SaveMenu.messageTimer = 0;
        SaveMenuLatch = LoadMenuLatch = 0;
    }
    // Pairs with the sys_Init of SetUp.
    void TearDown() override { sys_Shutdown(); }

    // Opens the load menu on `slot` and confirms it, as the title's continue strip does.
    void LoadFromMenu(int32_t slot) {
        // LoadSlot takes the slot from SaveMenu.slot, so the slot must be set before the call.
        SaveMenuOpen = 1;
        SaveMenuStep = 3;
        SaveMenu.slot = slot;
        LoadSlot();
    }
    // SaveMenuEnter runs first and the slot is set after it, so the slot given here wins over
    // wherever the enter step puts the cursor.
    void SaveToSlot(int32_t slot) {
        SaveMenuOpen = 1;
        SaveMenuEnter();
        SaveMenu.slot = slot;
        ASSERT_TRUE(WriteSlot());
    }
};

// Each field: where it sits, a value to save, and how the run holds it.
struct FieldCase {
    // index is the field's position among the 500 values of the slot file; set and get are
    // captureless lambdas, so they convert to plain function pointers and the table can stay
    // const.
    const char* name;
    int index;
    int32_t value;
    void (*set)(int32_t);
    int32_t (*get)();
};

// The groups are laid out by base and offset: items begin at 7 (item 9 at 16), story flags at 18
// (flag 123 at 18 + 123 = 141, flag 299 at 317), spare values at 320 and cards at 328 (card 9 at
// 337).
const FieldCase kFields[] = {
    {"level", 0, 12, [](int32_t v) { Hero.level = v; }, [] { return Hero.level; }},
    {"gauge", 1, 149, [](int32_t v) { Hero.gauge = v; }, [] { return Hero.gauge; }},
    {"hp", 3, 2222, [](int32_t v) { Hero.hp = v; }, [] { return Hero.hp; }},
    {"money", 4, 987654, [](int32_t v) { Hero.money = v; }, [] { return Hero.money; }},
    {"exp", 5, 321, [](int32_t v) { Hero.exp = v; }, [] { return Hero.exp; }},
    {"item 0", 7, 3, [](int32_t v) { ItemCounts[0] = v; }, [] { return ItemCounts[0]; }},
    {"item 9", 16, 100, [](int32_t v) { ItemCounts[9] = v; }, [] { return ItemCounts[9]; }},
    {"story flag 0", 18, 1, [](int32_t v) { StoryFlags[0] = v; }, [] { return StoryFlags[0]; }},
    {"story flag 123", 141, 1, [](int32_t v) { StoryFlags[123] = v; }, [] { return StoryFlags[123]; }},
    {"story flag 299", 317, 1, [](int32_t v) { StoryFlags[299] = v; }, [] { return StoryFlags[299]; }},
    {"spare value 0", 320, -7, [](int32_t v) { Hero.spareValues[0] = v; },
     [] { return Hero.spareValues[0]; }},
    {"spare value 4", 324, 99, [](int32_t v) { Hero.spareValues[4] = v; },
     [] { return Hero.spareValues[4]; }},
    {"costume", 326, 2, [](int32_t v) { Hero.costume = v; }, [] { return Hero.costume; }},
    {"game level", 327, 3, [](int32_t v) { g_GameLevel = v; }, [] { return g_GameLevel; }},
    {"card 2", 330, 1, [](int32_t v) { CardFlags[2] = v; }, [] { return CardFlags[2]; }},
    {"card 3", 331, 1, [](int32_t v) { CardFlags[3] = v; }, [] { return CardFlags[3]; }},
    {"card 4", 332, 1, [](int32_t v) { CardFlags[4] = v; }, [] { return CardFlags[4]; }},
    {"card 9", 337, 1, [](int32_t v) { CardFlags[9] = v; }, [] { return CardFlags[9]; }},
    {"kept value", 339, 0x12345678, [](int32_t v) { SaveKeptValue = v; }, [] { return SaveKeptValue; }},
    {"transition wait", 340, 7500, [](int32_t v) { TransitionWait = v; }, [] { return TransitionWait; }},
    {"hint option", 341, 0, [](int32_t v) { Hero.hintOption = v; }, [] { return Hero.hintOption; }},
};

TEST_F(SaveLoad, EveryFieldGoesThroughTheFileAndBack) {
    for (const FieldCase& f : kFields) f.set(f.value);
    Hero.y = 200.75f;
    ScrollX = -1234.5f;
    // Map 26 as a run state, 2 * 26 + 1 = 53; the file keeps 53 and the load gives back the entry
    // state 52.
    MapState = 2 * 26 + 1;
    SaveToSlot(2);

    const std::vector<int32_t> file = saveslot::ReadSlot(dir, 2);
    ASSERT_EQ(file.size(), 500u);
    for (const FieldCase& f : kFields) EXPECT_EQ(file[f.index], f.value) << f.name;
    // Floats are cut toward zero: 200.75 gives 200 and -1234.5 gives -1234, not -1235.
    EXPECT_EQ(file[2], 200);  // positions truncated
    EXPECT_EQ(file[6], -1234);
    EXPECT_EQ(file[319], 53);  // the run state of the map
    for (int reserved : {17, 318, 325, 338, 342, 499}) EXPECT_EQ(file[reserved], 0) << reserved;

    // Everything is cleared before the load, so each value checked afterwards must have come from
    // the file; the values cleared by hand are the ones SetUp also clears separately.
    ResetRunToNewGame();
    SaveKeptValue = 0;
    Hero.spareValues[0] = Hero.spareValues[4] = 0;
    Hero.costume = 0;
    g_GameLevel = 0;
    LoadFromMenu(2);
    for (const FieldCase& f : kFields) EXPECT_EQ(f.get(), f.value) << f.name;
    EXPECT_EQ(Hero.y, 200.0f);
    EXPECT_EQ(ScrollX, -1234.0f);
    EXPECT_EQ(MapState, 52);  // the map's entry state: it is entered afresh
    EXPECT_EQ(SaveMenuOpen, 0);
    EXPECT_EQ(SaveMenuStep, 0);
    // Derived values come from level 12 and the cards: 2, 3, 4 held; 6-8 and 0, 1, 5, 9 not.
    EXPECT_EQ(Hero.maxHp, 12 * 500);
    // Level 12 gives 6000 maximum hit points, 552 attack and 108 defence.
    EXPECT_EQ(Hero.attack, 12 * 46);
    EXPECT_EQ(Hero.defence, 12 * 9);
    EXPECT_EQ(Hero.stamina, 120);
}

TEST_F(SaveLoad, SavingTwiceOverwritesAndRestartsTheMessage) {
    Hero.money = 111;
    SaveToSlot(0);
    EXPECT_EQ(SaveMenu.message, SAVE_MESSAGE_DONE);
    EXPECT_EQ(SaveMenu.messageTimer, 60);
    // A timer part-way down, so the second save shows that it starts the message again at 60
    // rather than leaving the old count.
    SaveMenu.messageTimer = 12;
    Hero.money = 222;
    SaveToSlot(0);
    EXPECT_EQ(SaveMenu.messageTimer, 60);
    EXPECT_EQ(saveslot::ReadSlot(dir, 0)[saveslot::MONEY], 222);
    EXPECT_EQ(SaveMenuOpen, 1);  // saving leaves the menu open
}

TEST_F(SaveLoad, TheStoredMarkIsNeverLowered) {
    struct Case {
        int32_t stored;  // -1: no file
        int32_t inMemory, expected;
    } cases[] = {{777, 5, 777},  {5, 8, 8},     {-1, 0, 0},  {8, 8, 8},
                 {10, 777, 777}, {12345, 5, 5}, {-777, 0, 0}};
    for (const Case& c : cases) {
        // The mark file is removed for each case, so no case inherits the mark that the previous
        // save wrote.
        unlink((dir + "/Save/LoadData.dat").c_str());
        if (c.stored != -1) {
            ASSERT_TRUE(WriteProgressMark(c.stored));  // a mark no story sets is no mark
        }
        g_LoadData = c.inMemory;
        SaveToSlot(1);
        // The file gets the higher of the stored and the in-memory mark, but only a mark some
        // story sets counts: 10 stored and 777 in memory gives 777, while 12345 stored and 5 in
        // memory gives 5.
        EXPECT_EQ(ReadProgressMark(), c.expected) << c.stored << " stored, " << c.inMemory << " in memory";
        EXPECT_EQ(ReadText(dir + "/Save/LoadData.dat").size(), 4u);
        // Saving writes the mark to the file only; the run's own copy stays as it was.
        EXPECT_EQ(g_LoadData, c.inMemory);
    }
}

TEST_F(SaveLoad, AnEmptySlotStartsANewGame) {
    // A value that no new game holds, so the reset to 0 is seen.
    MapState = 77;
    LoadFromMenu(3);
    EXPECT_EQ(g_Frame, 2);
    EXPECT_EQ(MapState, 0);
    EXPECT_EQ(SaveMenuOpen, 0);
    EXPECT_EQ(SaveMenuStep, 0);
}

TEST_F(SaveLoad, ARecordWithoutStoryFlagZeroBeginsAtTheFirstMap) {
    // The record's own map is not used: with story flag 0 clear, the load puts her on map 0 at the
    // starting height 288 but keeps the saved level 30.
    ASSERT_TRUE(saveslot::WriteSlot(dir, 0, saveslot::PlainRecord(40),
                                    {{saveslot::STORY_FLAGS, 0}, {saveslot::LEVEL, 30}, {saveslot::Y, 100}}));
    LoadFromMenu(0);
    EXPECT_EQ(MapState, 0);
    EXPECT_EQ(Hero.y, 288.0f);
    EXPECT_EQ(Hero.level, 30);
}

// The run as a few numbers, to see that a refused load changed nothing.
std::vector<int32_t> RunPrint() {
    // ScrollX is cut to an int so the whole print compares as one vector.
    return {Hero.level,
            Hero.hp,
            Hero.maxHp,
            Hero.money,
            Hero.gauge,
            MapState,
            ItemCounts[0],
            StoryFlags[0],
            CardFlags[0],
            g_GameLevel,
            TransitionWait,
            Hero.costume,
            static_cast<int32_t>(ScrollX)};
}

TEST_F(SaveLoad, ADamagedSlotIsRefusedAndTheRunStaysAsItWas) {
    // A good save in the buffer first, so that a short read could mix in its bytes.
    Hero.money = 5555;
    MapState = 3;
    // A good save first, so that a short read could mix its bytes into the damaged file.
    SaveToSlot(1);
    const std::string good = saveslot::Encode(saveslot::PlainRecord(3));
    // srand(7) makes the random bytes the same on every run.
    std::string random(2000, '\0');
    srand(7);
    for (char& c : random) c = char(rand());
    struct Case {
        const char* name;
        std::string bytes;
        SaveMessage message;
    } cases[] = {
        {"empty file", "", SAVE_MESSAGE_DAMAGED},
        {"1 byte", good.substr(0, 1), SAVE_MESSAGE_DAMAGED},
        {"1999 bytes", good.substr(0, 1999), SAVE_MESSAGE_DAMAGED},
        {"2001 bytes", good + "x", SAVE_MESSAGE_DAMAGED},
        {"random bytes", random, SAVE_MESSAGE_UNUSABLE},
    };
    for (const Case& c : cases) {
        WriteText(saveslot::SlotPath(dir, 0), c.bytes);
        const std::vector<int32_t> before = RunPrint();
        LoadFromMenu(0);
        // A refused load changes nothing: the run, the open menu and frame mode 3 all stay, and
        // only the message and its 60-frame timer are set.
        EXPECT_EQ(RunPrint(), before) << c.name;
        EXPECT_EQ(SaveMenuOpen, 1) << c.name;
        EXPECT_EQ(SaveMenu.message, c.message) << c.name;
        EXPECT_EQ(SaveMenu.messageTimer, 60) << c.name;
        EXPECT_EQ(g_Frame, 3) << c.name;
    }
}

TEST_F(SaveLoad, ValuesTheGameCannotUseAreRefusedOrClamped) {
    struct Case {
        int index;
        int32_t value;
        bool refused;
        int32_t (*get)();  // for a clamped value: what the run holds after the load
        int32_t expected;
    } cases[] = {
        {saveslot::LEVEL, 0, true, nullptr, 0},
        {saveslot::LEVEL, 201, true, nullptr, 0},
        {saveslot::LEVEL, -5, true, nullptr, 0},
        {saveslot::MAP_STATE, 0, true, nullptr, 0},     // not a run state
        {saveslot::MAP_STATE, 10, true, nullptr, 0},    // an entry state
        {saveslot::MAP_STATE, 2001, true, nullptr, 0},  // past the table
        {saveslot::MAP_STATE, -1, true, nullptr, 0},
        {saveslot::MAP_STATE, 2 * 90 + 1, true, nullptr, 0},  // a map number with no map
        {saveslot::COSTUME, 3, true, nullptr, 0},
        {saveslot::COSTUME, -1, true, nullptr, 0},
        {saveslot::GAME_LEVEL, 4, true, nullptr, 0},
        {saveslot::GAME_LEVEL, -1, true, nullptr, 0},
        {saveslot::ITEMS + 4, 101, false, [] { return ItemCounts[4]; }, 100},
        {saveslot::ITEMS + 4, -3, false, [] { return ItemCounts[4]; }, 0},
        {saveslot::TRANSITION_WAIT, 10001, false, [] { return TransitionWait; }, 10000},
        {saveslot::TRANSITION_WAIT, -1, false, [] { return TransitionWait; }, 0},
        {saveslot::GAUGE, 9999, false, [] { return Hero.gauge; }, 150},
        {saveslot::MONEY, -20, false, [] { return Hero.money; }, 0},
        {saveslot::MONEY, 12345678, false, [] { return Hero.money; }, 12345678},  // kept: no ceiling in play
        {saveslot::EXP, 50000, false, [] { return Hero.exp; }, 50000},
        {saveslot::HP, 0, false, [] { return Hero.hp; }, 1},
        {saveslot::SCROLL_X, 500, false, [] { return static_cast<int32_t>(ScrollX); }, 0},
        {saveslot::Y, 8288, false, [] { return static_cast<int32_t>(Hero.y); }, 288},
        {saveslot::CARDS + 1, 7, false, [] { return CardFlags[1]; }, 1},
        {saveslot::HINT_OPTION, -2, false, [] { return Hero.hintOption; }, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh folder and a reset run, so the earlier cases' loads leave
        // nothing behind.
        SetUp();
        ASSERT_TRUE(saveslot::WriteSlot(dir, 0, saveslot::PlainRecord(12), {{c.index, c.value}}));
        LoadFromMenu(0);
        const std::string what = "index " + std::to_string(c.index) + " = " + std::to_string(c.value);
        if (c.refused) {
            EXPECT_EQ(SaveMenuOpen, 1) << what;
            EXPECT_EQ(SaveMenu.message, SAVE_MESSAGE_UNUSABLE) << what;
            // A refused record leaves the run at the new game's map state 0; an accepted one
            // enters map 12 at its entry state 2 * 12 = 24.
            EXPECT_EQ(MapState, 0) << what;
        } else {
            EXPECT_EQ(SaveMenuOpen, 0) << what;
            EXPECT_EQ(MapState, 24) << what;
            EXPECT_EQ(c.get(), c.expected) << what;
        }
    }
}

TEST_F(SaveLoad, RandomRecordsWithAUsableCoreLoadOnlyValuesInRange) {
    srand(15);
    for (int round = 0; round < 200; ++round) {
        std::vector<int32_t> r(500);
        // rand() may give fewer than 32 bits, so two calls are combined by a shift and XOR to
        // reach every bit of a value.
        for (int32_t& v : r) v = int32_t(uint32_t(rand()) << 16 ^ uint32_t(rand()));
        if (round % 2) {
            // Odd rounds put values between -100 and 199 at every first to third index, so that
            // edges like 0, 1, 100 and 150 get hit.
            for (int i = 0; i < 500; i += 1 + rand() % 3) r[i] = rand() % 300 - 100;  // near the edges too
        }
        // The core fields are forced into what the load accepts, so every round must load and only
        // the clamping of the other values is tested.
        r[saveslot::LEVEL] = 1 + rand() % 200;
        r[saveslot::STORY_FLAGS] = 1;
        r[saveslot::MAP_STATE] = 2 * (rand() % 29) + 1;
        r[saveslot::COSTUME] = rand() % 3;
        r[saveslot::GAME_LEVEL] = rand() % 4;
        ASSERT_TRUE(saveslot::WriteSlot(dir, 0, r));
        LoadFromMenu(0);
        ASSERT_EQ(SaveMenuOpen, 0) << round;
        for (int i = 0; i < ITEM_KINDS; ++i) ASSERT_TRUE(ItemCounts[i] >= 0 && ItemCounts[i] <= 100) << round;
        for (int i = 0; i < CARD_COUNT; ++i) ASSERT_TRUE(CardFlags[i] == 0 || CardFlags[i] == 1) << round;
        for (int i = 0; i < 300; ++i) ASSERT_TRUE(StoryFlags[i] == 0 || StoryFlags[i] == 1) << round;
        ASSERT_TRUE(TransitionWait >= 0 && TransitionWait <= 10000) << round;
        ASSERT_TRUE(Hero.gauge >= 0 && Hero.gauge <= 150) << round;
        ASSERT_TRUE(Hero.hp >= 1 && Hero.money >= 0 && Hero.exp >= 0) << round;
        ASSERT_TRUE(ScrollX <= 0 && ScrollX >= -7360) << round;
        ASSERT_TRUE(Hero.y >= -64 && Hero.y <= 288) << round;
        ASSERT_TRUE(Hero.hintOption == 0 || Hero.hintOption == 1) << round;
        // The saved run state 2 * map + 1 comes back as the entry state, one less.
        ASSERT_EQ(MapState, r[saveslot::MAP_STATE] - 1) << round;
    }
}

TEST_F(SaveLoad, AWriteCutOffPartWayLeavesTheOldSlot) {
    ASSERT_TRUE(saveslot::WriteSlot(dir, 0, saveslot::PlainRecord(3), {{saveslot::MONEY, 4444}}));
    // What a crash in the middle of a save leaves: the old slot and half a temporary file.
    WriteText(dir + "/Save/Save1.dat.tmpAb12Cd", saveslot::Encode(saveslot::PlainRecord(9)).substr(0, 1000));
    LoadFromMenu(0);
    EXPECT_EQ(SaveMenuOpen, 0);
    EXPECT_EQ(Hero.money, 4444);
    EXPECT_EQ(MapState, 6);

    // The next save replaces the slot whole and leaves its own temporary file nowhere.
    Hero.money = 5555;
    SaveToSlot(0);
    EXPECT_EQ(saveslot::ReadSlot(dir, 0)[saveslot::MONEY], 5555);
    EXPECT_EQ(ReadText(dir + "/Save/Save1.dat.tmpAb12Cd").size(), 1000u);  // not the game's to remove
}

TEST_F(SaveLoad, ASlotThatCannotBeReplacedSaysSoAndKeepsTheOldFile) {
    // A folder standing where the slot goes: the rename over it fails.
    mkdir((dir + "/Save/Save3.dat").c_str(), 0755);
    WriteText(dir + "/Save/Save3.dat/keep", "x");
    SaveMenuOpen = 1;
    SaveMenuEnter();
    SaveMenu.slot = 2;
    EXPECT_FALSE(WriteSlot());
    EXPECT_EQ(SaveMenu.message, SAVE_MESSAGE_FAILED);
    EXPECT_EQ(SaveMenu.messageTimer, 60);
    EXPECT_EQ(ReadText(dir + "/Save/Save3.dat/keep"), "x");

    // Neither can the mark be written: the slot is saved but the save is not called done.
    mkdir((dir + "/Save/LoadData.dat").c_str(), 0755);
    WriteText(dir + "/Save/LoadData.dat/keep", "x");
    SaveMenu.slot = 0;
    // The slot itself can be written, but the mark cannot, so the save as a whole is reported
    // failed.
    EXPECT_FALSE(WriteSlot());
    EXPECT_EQ(SaveMenu.message, SAVE_MESSAGE_FAILED);

    if (geteuid() != 0) {  // root writes into any folder
        rmdir((dir + "/Save/LoadData.dat").c_str());
        ASSERT_TRUE(saveslot::WriteSlot(dir, 1, saveslot::PlainRecord(3), {{saveslot::MONEY, 4444}}));
        // A read-only Save/ allows no new file in it, so the save fails before it can touch slot
        // 2's old record; the mode is put back so the folder can be written again.
        chmod((dir + "/Save").c_str(), 0555);
        SaveMenu.slot = 1;
        EXPECT_FALSE(WriteSlot());
        chmod((dir + "/Save").c_str(), 0755);
        EXPECT_EQ(saveslot::ReadSlot(dir, 1)[saveslot::MONEY], 4444);
    }
}

TEST_F(SaveLoad, NamesAreReadInNineteenByteStepsAndSpillOver) {
    char names[SAVE_SLOTS][SLOT_NAME_BYTES];
    // A filler byte shows whether a failed read touched the names.
    memset(names, 'q', sizeof names);
    EXPECT_FALSE(ReadSlotNames(names));  // no file: the names are left alone
    EXPECT_EQ(names[0][0], 'q');

    WriteText(dir + "/Save/SaveName.txt", "one\nabcdefghijklmnopqrstuvwxyz\ntwo\n");
    ASSERT_TRUE(ReadSlotNames(names));
    EXPECT_STREQ(names[0], "one\n");
    // Each slot takes up to 18 bytes, ending early after a newline; the 26 letters fill slot 2
    // with 18 and spill the other 8 and the newline into slot 3, which pushes "two" into slot 4.
    EXPECT_STREQ(names[1], "abcdefghijklmnopqr");  // 18 bytes and the terminator
    EXPECT_STREQ(names[2], "stuvwxyz\n");
    EXPECT_STREQ(names[3], "two\n");

    WriteText(dir + "/Save/SaveName.txt", "only\n");
    ASSERT_TRUE(ReadSlotNames(names));
    EXPECT_STREQ(names[0], "only\n");
    EXPECT_STREQ(names[1], "");  // never an old name left over
}

TEST_F(SaveLoad, TheFirstStartPutsTheDefaultNamesIntoAnEmptySaveFolder) {
    mkdir((dir + "/DATA").c_str(), 0755);
    mkdir((dir + "/DATA/TEXT").c_str(), 0755);
    WriteText(dir + "/DATA/TEXT/SaveName.txt", "a\nb\nc\nd\n");
    rmdir((dir + "/Save").c_str());  // an installed game's first start: no Save/ at all
    // Save/ is created if missing and filled from DATA/TEXT; when a names file is already there it
    // is kept and the call still reports success.
    EXPECT_TRUE(PlaceDefaultSlotNames());
    EXPECT_EQ(ReadText(dir + "/Save/SaveName.txt"), "a\nb\nc\nd\n");
    // The player's own names are never replaced.
    WriteText(dir + "/Save/SaveName.txt", "mine\n");
    EXPECT_TRUE(PlaceDefaultSlotNames());
    EXPECT_EQ(ReadText(dir + "/Save/SaveName.txt"), "mine\n");
}

TEST_F(SaveLoad, MenuKeysMoveTheCursorOncePerPressAndCClosesEachMenu) {
    SaveMenuOpen = 1;
    SaveMenuStep = 1;
    EventActive = 1;
    KeyState[VK_DOWN] = 0x80;
    // The latch lets a held key move the cursor once; a frame with nothing held clears it, and
    // only then does the next press count.
    for (int i = 0; i < 5; ++i) SaveMenuRun();  // held: one step
    EXPECT_EQ(SaveMenu.slot, 1);
    KeyState[VK_DOWN] = 0;
    SaveMenuRun();
    PadFlags = PAD_DOWN;  // the pad counts the same
    SaveMenuRun();
    PadFlags = 0;
    // Slot 2 after the pad press; the key press below reaches slot 3, and the one after that stays
    // there.
    SaveMenuRun();
    KeyState[VK_DOWN] = 0x80;
    SaveMenuRun();
    KeyState[VK_DOWN] = 0;
    SaveMenuRun();
    KeyState[VK_DOWN] = 0x80;
    SaveMenuRun();  // already on the last slot
    EXPECT_EQ(SaveMenu.slot, 3);
    KeyState[VK_DOWN] = 0;
    SaveMenuRun();
    KeyState[VK_C] = 0x80;
    SaveMenuRun();
    EXPECT_EQ(SaveMenuOpen, 0);
    EXPECT_EQ(EventActive, 0);
    EXPECT_EQ(g_Frame, 3);  // play goes on

    // The load menu has its own latch and keeps the slot last used; C leaves for the title.
    KeyState[VK_C] = 0;
    SaveMenuOpen = 1;
    SaveMenuStep = 3;
    // Its latch is cleared by hand in place of a frame with no key held, so the next key counts as
    // a new press.
    LoadMenuLatch = 0;
    KeyState[VK_UP] = 0x80;
    LoadMenuRun();
    // The cursor was left on slot 3 by the save menu, so Up moves it to slot 2.
    EXPECT_EQ(SaveMenu.slot, 2);
    KeyState[VK_UP] = 0;
    KeyState[VK_C] = 0x80;
    LoadMenuLatch = 0;
    LoadMenuRun();
    // C in the load menu goes to frame mode 0, the title, while C in the save menu left play at
    // frame mode 3.
    EXPECT_EQ(g_Frame, 0);
    EXPECT_EQ(SaveMenuOpen, 0);
}

}  // namespace
