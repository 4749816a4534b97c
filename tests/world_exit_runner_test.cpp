// Exits through the real runner while a scene begins: no exit takes her away from a scene
// under way, and Up takes a door only while she is in control. Map 123's arrival from map
// 126 lies on its door back there, and map 76's scene begins as she arrives at its right
// end; both used to carry her into the next map with the world held there for ever.
// Giving up inside a shop, which used to hold the shop and her collapse for ever, is here too.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "runner_util.h"

namespace {

// Runs the runner with a new game warped to `warp` with `flags`; the snapshot at `frame`.
std::string WarpAndSnap(const std::string& script, const std::string& warp, const std::string& flags,
                        int frame) {
    const std::string dir = runnertest::TempDir();
    EXPECT_EQ(symlink((std::string(MIRAVEL_BUILD_DIR) + "/DATA").c_str(), (dir + "/DATA").c_str()), 0);
    std::ofstream(dir + "/in.txt") << script;
    const std::string args = "--dir " + dir + " --null-device --frames " + std::to_string(frame) +
                             " --input " + dir + "/in.txt --warp " + warp + " --flags " + flags +
                             " --state " + std::to_string(frame) + ":" + dir + "/s.json";
    EXPECT_EQ(runnertest::RunHeadless(args, dir + "/err.txt"), 0) << runnertest::ReadFile(dir + "/err.txt");
    return runnertest::ReadFile(dir + "/s.json");
}

TEST(ExitRunner, UpHeldAsASceneBeginsOnADoorKeepsHerInTheScene) {
    // Up is held through the arrival: the scene takes the world, the door stays shut, and
    // X moves the scene on in this map.
    std::string script = "515 -\n1 X\n3 -\n10 UP\n";
    for (int i = 0; i < 20; ++i) script += "1 X\n9 -\n";
    const std::string json = WarpAndSnap(script, "520:123:-3028", "0", 740);
    runnertest::ExpectFields(json, {"\"mapState\": 247,", "\"eventActive\": 1"});
    EXPECT_EQ(json.find("\"eventSteps\": {\"59\": 1}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"eventSteps\": {\"59\": "), std::string::npos) << json;
}

TEST(ExitRunner, StepsOverTheEdgeAsASceneBeginsKeepHerInTheScene) {
    // Right is held as she arrives at map 76's right end from map 77: the scene begins in
    // the frame she steps over the edge, and X moves it on in map 76.
    std::string script = "515 -\n1 X\n3 -\n30 RIGHT\n";
    for (int i = 0; i < 20; ++i) script += "1 X\n9 -\n";
    const std::string json = WarpAndSnap(script, "520:76:-7276", "0", 760);
    runnertest::ExpectFields(json, {"\"mapState\": 153,", "\"eventActive\": 1"});
    EXPECT_NE(json.find("\"eventSteps\": {\"47\": "), std::string::npos) << json;
    EXPECT_EQ(json.find("\"eventSteps\": {\"47\": 3}"), std::string::npos) << json;
}

TEST(ExitRunner, UpInControlTakesTheDoor) {
    const std::string json =
        WarpAndSnap("515 -\n1 X\n10 -\n5 UP\n20 -\n", "520:123:-3100", "0,59,63,66,69", 560);
    runnertest::ExpectFields(json, {"\"mapState\": 253,", "\"scrollX\": -64", "\"eventActive\": 0"});
}

TEST(ExitRunner, GivingUpInAShopEndsInAGameOverOnceTheShopIsClosed) {
    // Up at map 14's shop door, F1, then C closes the shop: she collapses and the title comes back.
    const std::string open =
        WarpAndSnap("515 -\n1 X\n10 -\n1 UP\n10 -\n1 F1\n20 -\n", "520:14:-1956", "0", 560);
    runnertest::ExpectFields(open, {"\"shopActive\": 1", "\"life\": 2"});
    const std::string after =
        WarpAndSnap("515 -\n1 X\n10 -\n1 UP\n10 -\n1 F1\n20 -\n1 C\n900 -\n", "520:14:-1956", "0", 1400);
    runnertest::ExpectFields(after, {"\"topMode\": 1", "\"shopActive\": 0"});
}

}  // namespace
