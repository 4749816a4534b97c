// The townsfolk through the real game in the headless runner: a shop bought out, the walk
// to the inn and a night she cannot pay for; a card found and kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runner_util.h"

namespace {

using runnertest::ExpectFields;
using runnertest::ReadFile;
using runnertest::TempDir;

int RunScript(const std::string& dir, const std::string& script, const std::string& args) {
    std::ofstream(dir + "/script.txt") << script;
    return runnertest::RunHeadless("--null-device --input " + dir + "/script.txt " + args,
                                   dir + "/stderr.txt");
}

const char kToTheGame[] =
    "515 -        # splash, then the title\n"
    "1 X          # new game\n"
    "20 -         # the warp lands on frame 520\n";

// Map 8: the shop door at -2340 sells dumplings at 100 until 400 of her 3000 are left;
// she climbs to the inn's step and stays for 500 all the same.
TEST(TownsfolkRunner, ShopThenANightSheCannotPayFor) {
    std::string d = TempDir();
    std::string script = std::string(kToTheGame) + "1 UP\n3 -\n";
    for (int i = 0; i < 26; ++i) script += "1 X\n1 -\n";
    script +=
        "1 C          # close the shop\n"
        "10 -\n"
        "100 LEFT\n"
        "1 LEFT+C     # jump onto the inn's step\n"
        "16 LEFT\n"
        "20 -\n"
        "1 UP         # the inn door\n"
        "10 -\n"
        "1 X          # stay\n";
    ASSERT_EQ(RunScript(d, script,
                        "--frames 1300 --warp 520:8:-2340 --flags 0,1,2,3,4 --state 560:" + d +
                            "/shop.json --state 650:" + d + "/closed.json --state 750:" + d +
                            "/inn.json --state 1290:" + d + "/night.json"),
              0)
        << ReadFile(d + "/stderr.txt");
    ExpectFields(ReadFile(d + "/shop.json"), {"\"shopActive\": 1,", "\"eventActive\": 1,"});
    ExpectFields(ReadFile(d + "/closed.json"), {"\"shopActive\": 0,", "\"money\": 400,",
                                                "\"itemCounts\": [36, 0, 0, 0, 0, 0, 0, 0, 0, 0],"});
    ExpectFields(ReadFile(d + "/inn.json"), {"\"shopActive\": 1,", "\"scrollX\": -1580,", "\"y\": 256,"});
    ExpectFields(ReadFile(d + "/night.json"),
                 {"\"shopActive\": 0,", "\"eventActive\": 0,", "\"money\": -100,", "\"hp\": 1645,"});
}

TEST(TownsfolkRunner, ACardFoundOnMap19StaysFound) {
    std::string d = TempDir();
    std::string script = std::string(kToTheGame) + "1 UP\n20 -\n1 X\n20 -\n";
    ASSERT_EQ(RunScript(d, script,
                        "--frames 600 --warp 520:19:-1072:192 --state 545:" + d +
                            "/talk.json --state 590:" + d + "/found.json"),
              0)
        << ReadFile(d + "/stderr.txt");
    ExpectFields(ReadFile(d + "/talk.json"), {"\"eventActive\": 1,", "\"cardFlags\": [0, 0, 0,"});
    ExpectFields(ReadFile(d + "/found.json"), {"\"eventActive\": 0,", "\"cardFlags\": [0, 0, 1, 0,"});
}

}  // namespace
