// Through the headless runner: with the cleared mark the title's third strip opens the
// gallery, row 1 is chosen and fought, and the snapshot reports the fight's boss record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "runner_util.h"

namespace {

using runnertest::ExpectFields;
using runnertest::ReadFile;

TEST(BossRunner, TheGalleryStripLeadsToAFightWhoseBossTheSnapshotReports) {
    const std::string d = runnertest::TempDir();
    const std::string data = std::string(MIRAVEL_BUILD_DIR) + "/DATA";
    ASSERT_EQ(symlink(data.c_str(), (d + "/DATA").c_str()), 0);
    mkdir((d + "/Save").c_str(), 0755);
    {
        std::ofstream mark(d + "/Save/LoadData.dat", std::ios::binary);
        const unsigned char bytes[4] = {0x09, 0x03, 0, 0};  // 777
        mark.write(reinterpret_cast<const char*>(bytes), 4);
    }
    // The ring turns to the third strip, X opens the gallery, Down picks row 1, X fights.
    std::ofstream(d + "/script.txt") << "515 -\n1 RIGHT\n200 -\n1 X\n5 -\n1 DOWN\n2 -\n1 X\n60 -\n";
    const std::string args = "--null-device --dir " + d + " --frames 790 --input " + d +
                             "/script.txt --state 718:" + d + "/menu.json --state 780:" + d + "/fight.json";
    ASSERT_EQ(runnertest::RunHeadless(args, d + "/stderr.txt"), 0) << ReadFile(d + "/stderr.txt");
    const std::string menu = ReadFile(d + "/menu.json");
    ExpectFields(menu, {"\"topMode\": 7,"});
    EXPECT_EQ(menu.find("\"boss\""), std::string::npos);  // no fight yet
    // Row 1 at its fight level 8 on Normal: 2500 x 8 hit points, standing at world x 2048
    // less the walk it has made towards her.
    const std::string fight = ReadFile(d + "/fight.json");
    ExpectFields(fight, {"\"topMode\": 3,", "\"mapState\": 1001,", "\"bossFight\": 1,", "\"level\": 8,",
                         "\"boss\": [{\"row\": 1, \"x\": ",
                         "\"life\": 0, \"hp\": 20000, \"maxHp\": 20000, \"state\": 0}]",
                         "\"media\": \"DATA/AE00799.xml\""});
    std::filesystem::remove_all(d);
}

}  // namespace
