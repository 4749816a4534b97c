// Saving and continuing through the real runner program: a save at a save point taken up
// again by a second start, and runs begun from slot records written by a test.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "runner_util.h"
#include "save_slot_util.h"

namespace {

// A game folder with the build's DATA and the default slot names.
std::string RunnerGameDir() {
    const std::string dir = runnertest::TempDir();
    const std::string build = MIRAVEL_BUILD_DIR;
    EXPECT_EQ(symlink((build + "/DATA").c_str(), (dir + "/DATA").c_str()), 0);
    mkdir((dir + "/Save").c_str(), 0755);
    std::ofstream(dir + "/Save/SaveName.txt") << runnertest::ReadFile(build + "/Save/SaveName.txt");
    return dir;
}

// Runs the runner in `dir` with `script` and returns the snapshot taken at `frame`.
std::string RunAndSnap(const std::string& dir, const std::string& script, int frame,
                       const std::string& more = "") {
    std::ofstream(dir + "/in.txt") << script;
    const std::string args = "--dir " + dir + " --null-device --frames " + std::to_string(frame) +
                             " --input " + dir + "/in.txt --state " + std::to_string(frame) + ":" + dir +
                             "/s.json " + more;
    EXPECT_EQ(runnertest::RunHeadless(args, dir + "/err.txt"), 0) << runnertest::ReadFile(dir + "/err.txt");
    return runnertest::ReadFile(dir + "/s.json");
}

TEST(SaveRunner, ASaveAtTheVillageSavePointIsContinuedByTheNextStart) {
    const std::string dir = RunnerGameDir();
    // New game, carried to the save point of map 0, Up opens the menu, Down, X saves slot 1.
    const std::string json = RunAndSnap(dir, "515 -\n1 X\n20 -\n1 UP\n5 -\n1 DOWN\n3 -\n1 X\n5 -\n", 560,
                                        "--warp 520:0:-880 --flags 0");
    runnertest::ExpectFields(json, {"\"saveMenuOpen\": 1", "\"topMode\": 3"});
    const std::vector<int32_t> slot = saveslot::ReadSlot(dir, 1);
    ASSERT_EQ(slot.size(), 500u);
    EXPECT_EQ(slot[saveslot::MAP_STATE], 1);
    EXPECT_EQ(slot[saveslot::STORY_FLAGS], 1);
    EXPECT_EQ(slot[saveslot::SCROLL_X], -880);
    EXPECT_EQ(runnertest::ReadFile(dir + "/Save/LoadData.dat"), std::string(4, '\0'));

    const std::string next = RunAndSnap(dir, saveslot::ContinueScript(1), 660);
    runnertest::ExpectFields(
        next, {"\"topMode\": 3", "\"mapState\": 1,", "\"scrollX\": -880", "\"saveMenuOpen\": 0"});
}

TEST(SaveRunner, UpHeldThroughAnArrivalOnASavePointSavesARecordTheLoadAccepts) {
    // Up is held as she arrives on the save point (as through a door): the save screen
    // waits for the map to run, so the record names the map and continues there.
    const std::string dir = RunnerGameDir();
    const std::string json =
        RunAndSnap(dir, "515 -\n1 X\n3 -\n10 UP\n2 -\n1 X\n5 -\n", 545, "--warp 520:0:-880 --flags 0");
    runnertest::ExpectFields(json, {"\"saveMenuOpen\": 1", "\"mapState\": 1,"});
    const std::vector<int32_t> slot = saveslot::ReadSlot(dir, 0);
    ASSERT_EQ(slot.size(), 500u);
    EXPECT_EQ(slot[saveslot::MAP_STATE], 1);
    const std::string next = RunAndSnap(dir, saveslot::ContinueScript(0), 660);
    runnertest::ExpectFields(
        next, {"\"topMode\": 3", "\"mapState\": 1,", "\"scrollX\": -880", "\"saveMenuOpen\": 0"});
}

TEST(SaveRunner, ARecordWrittenByATestStartsTheGameWhereItSays) {
    const std::string dir = RunnerGameDir();
    ASSERT_TRUE(saveslot::WriteSlot(dir, 2, saveslot::PlainRecord(8),
                                    {{saveslot::LEVEL, 33},
                                     {saveslot::MONEY, 777777},
                                     {saveslot::SCROLL_X, -3000},
                                     {saveslot::CARDS + 6, 1},
                                     {saveslot::CARDS + 7, 1},
                                     {saveslot::CARDS + 8, 1}}));
    const std::string json = RunAndSnap(dir, saveslot::ContinueScript(2), 660);
    runnertest::ExpectFields(json,
                             {"\"topMode\": 3", "\"mapState\": 17,", "\"level\": 33", "\"money\": 777777",
                              "\"maxHp\": 10857", "\"stamina\": 330", "\"saveMenuOpen\": 0"});
}

TEST(SaveRunner, ADamagedSlotKeepsTheLoadMenuOpenAndCReturnsToTheTitle) {
    const std::string dir = RunnerGameDir();
    ASSERT_TRUE(saveslot::WriteBytes(saveslot::SlotPath(dir, 0), std::string(1999, '\x7f')));
    const std::string script = saveslot::ContinueScript(0);
    runnertest::ExpectFields(RunAndSnap(dir, script, 640), {"\"topMode\": 3", "\"saveMenuOpen\": 1"});
    runnertest::ExpectFields(RunAndSnap(dir, script + "5 -\n1 C\n", 650), {"\"topMode\": 1"});
}

TEST(SaveRunner, TheFirstStartPutsTheDefaultSlotNamesIntoAnEmptySaveFolder) {
    const std::string dir = runnertest::TempDir();
    const std::string build = MIRAVEL_BUILD_DIR;
    ASSERT_EQ(symlink((build + "/DATA").c_str(), (dir + "/DATA").c_str()), 0);
    RunAndSnap(dir, "1 -\n", 3);
    const std::string names = runnertest::ReadFile(dir + "/Save/SaveName.txt");
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(names, runnertest::ReadFile(build + "/Save/SaveName.txt"));
}

}  // namespace
