// The scene compiler on small scene files: what it accepts, what it turns a record into,
// and every fault stopping it with the file and line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runner_util.h"
#include "tools/scenes/font_measure.h"
#include "tools/scenes/scene_compile.h"

namespace {

// Width in pixels of the text box handed to CompileScene. The width cases below are measured
// against it: 31 wide glyphs at 18 pixels make 558 and fail, while 30 kana at 16 pixels make 480
// and fit.
enum : int { BOX = 544 };

// `count` records of one short line each, with faces 1, 2, ...
std::string Records(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "@" + std::to_string(1 + i % 80) + u8" ミラ（みら）\nはい。\n\n";
    return s;
}

// Holds CompileScene's return value together with what it filled in, so a test can check the
// errors even when compiling fails.
struct Result {
    bool ok;
    CompiledScene scene;
    std::vector<std::string> errors;
};

Result Compile(int k, const std::string& text) {
    // The measuring font is opened once, on the first Compile, through a function-local static.
    // Its success is not checked here.
    static const bool fontOpen = OpenMeasureFont(MIRAVEL_FONT_PATHS);
    (void)fontOpen;
    Result r;
    // The file name is always "scene.txt", so every error the tests match starts with
    // "scene.txt:LINE: ".
    r.ok = CompileScene(k, "scene.txt", text, MeasureLine, BOX, &r.scene, &r.errors);
    return r;
}

// Puts the errors one per line, for failure messages only.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& e : v) s += e + "\n";
    return s;
}

TEST(SceneCompile, ARecordBecomesALineStepWithItsLabelAndIndentedShiftJisLines) {
    // Scene 4 has ten lines and nothing else; a staging line sits between two records.
    const std::string text =
        u8"# a comment\n@4 ミラ（みら）\n一行目。\n二行目。\n\n!walk slot2 right  # 去る\n" + Records(9);
    Result r = Compile(4, text);
    ASSERT_TRUE(r.ok) << Joined(r.errors);
    ASSERT_EQ(r.scene.records.size(), 10u);
    EXPECT_EQ(r.scene.records[0].face, 4);
    // ミ = 83 7E; the label, then each line with three tabs and a half-width space.
    EXPECT_EQ(r.scene.records[0].sjis.substr(0, 2), "\x83\x7E");
    EXPECT_NE(r.scene.records[0].sjis.find("\n\t\t\t \x88\xEA"), std::string::npos);  // 一
    EXPECT_EQ(r.scene.records[0].sjis.back(), '\x42');                                // 。= 81 42
    // Twelve steps: one per record for the ten records, the walk from the staging line, and the
    // final step.
    ASSERT_EQ(r.scene.steps.size(), 12u);
    EXPECT_EQ(r.scene.steps[0].kind, STEP_LINE);
    EXPECT_EQ(r.scene.steps[1].kind, STEP_WALK);
    EXPECT_EQ(r.scene.steps[1].prop, 2);
    EXPECT_EQ(r.scene.steps[1].a, 1);
    // For this line step, `a` is 1 because it shows the second record, counting from 0.
    EXPECT_EQ(r.scene.steps[2].a, 1);  // the second record
    EXPECT_EQ(r.scene.steps.back().kind, STEP_FINAL);
    // An anonymous speaker's text starts with the line break.
    Result anon = Compile(4, u8"@0\nおう。\n\n" + Records(9));
    ASSERT_TRUE(anon.ok) << Joined(anon.errors);
    EXPECT_EQ(anon.scene.records[0].sjis.substr(0, 4), "\n\t\t\t");
}

TEST(SceneCompile, TheTableAddsTheFadesAndTheFightExpandsToIntroAndFight) {
    // Scene 10: fade in, a fight, fade out. Scene 1: pauses 1500 and 3000 of its own.
    Result r10 = Compile(10, Records(15) + "!fight\n" + Records(16));
    ASSERT_TRUE(r10.ok) << Joined(r10.errors);
    // The fade-in is step 0 and the 15 records are steps 1 to 15, so the fight's intro lands at 16
    // and the fight itself at 17.
    EXPECT_EQ(r10.scene.steps.front().kind, STEP_FADE_IN);
    EXPECT_EQ(r10.scene.steps[16].kind, STEP_BOSS_INTRO);
    EXPECT_EQ(r10.scene.steps[17].kind, STEP_BOSS_FIGHT);
    EXPECT_EQ(r10.scene.steps[r10.scene.steps.size() - 2].kind, STEP_FADE_OUT);
    Result r1 =
        Compile(1, Records(2) + "!pause 1500\n" + Records(10) + "!fight\n!pause 3000\n" + Records(16));
    EXPECT_TRUE(r1.ok) << Joined(r1.errors);
}

TEST(SceneCompile, FaultsStopWithTheFileAndLine) {
    std::string wide;
    for (int i = 0; i < 31; ++i) wide += u8"漢";  // 31 x 18 pixels: past the box
    std::string fits;
    for (int i = 0; i < 30; ++i) fits += u8"あ";  // 30 x 16 pixels
    struct Case {
        const char* what;
        int scene;
        std::string text;
        // The line expected in the error, or 0 when the text must compile.
        int line;  // 0: accepted
        const char* says;
    } cases[] = {
        {"one record short", 4, Records(9), 27, "10 records"},
        {"one record too many", 4, Records(11), 33, "10 records"},
        {"face 90", 4, u8"@90 ミラ\nはい。\n\n" + Records(9), 1, "0-89"},
        {"face not a number", 4, u8"@ミラ\nはい。\n\n" + Records(9), 1, "0-89"},
        {"six text lines", 4, u8"@4\n一\n二\n三\n四\n五\n六\n\n" + Records(9), 1, "1 to 5"},
        {"a record with no text", 4, "@4\n\n" + Records(10), 1, "1 to 5"},
        {"a line past the box", 4, Records(3) + "@4\n" + wide + "\n\n" + Records(6), 11, "pixels"},
        {"a line that just fits", 4, Records(3) + "@4\n" + fits + "\n\n" + Records(6), 0, ""},
        {"a fight where there is none", 4, Records(5) + "!fight\n" + Records(5), 16, "no fight"},
        {"a fight scene without its fight", 3, Records(18), 54, "exactly one !fight"},
        {"two fights", 3, Records(9) + "!fight\n!fight\n" + Records(9), 56, "exactly one !fight"},
        {"an unknown staging word", 4, Records(2) + "!dance slot1\n" + Records(8), 7, "unknown staging word"},
        {"a staging line missing its limit", 4, Records(2) + "!pan left\n" + Records(8), 7, "usage"},
        {"a prop that is no slot", 4, Records(2) + "!walk slot12 left\n" + Records(8), 7, "usage"},
        {"an animation with sound", 4,
         Records(2) + "!pose slot1 12\n!sound 5 6\n!pose slot1 13\n!wait 30\n" + Records(8), 0, ""},
        {"a pose of the boss", 4, Records(2) + "!pose boss 3\n" + Records(8), 7, "usage"},
        {"a sound of no frames", 4, Records(2) + "!sound 5 0\n" + Records(8), 7, "usage"},
        {"the boss of a scene without one", 4, Records(2) + "!hide boss\n" + Records(8), 7, "no boss"},
        {"a pause the table does not list", 4, Records(2) + "!pause 3000\n" + Records(8), 31,
         "pauses are []"},
        {"scene 12 without its pause", 12, Records(8), 24, "[3000]"},
        {"scene 12 with it", 12, Records(4) + "!pause 3000\n" + Records(4), 0, ""},
        {"narration outside the opening", 4, u8"@narration\n昔。\n\n" + Records(10), 1, "only the opening"},
        {"text before any record", 4, u8"はい。\n" + Records(10), 1, "outside a record"},
    };
    for (const Case& c : cases) {
        Result r = Compile(c.scene, c.text);
        if (c.line == 0) {
            EXPECT_TRUE(r.ok) << c.what << "\n" << Joined(r.errors);
            continue;
        }
        EXPECT_FALSE(r.ok) << c.what;
        // A rejected case passes only when at least one error has this exact prefix and also
        // contains the case's `says` text. A bare line number, or the wrong file name, does not
        // count.
        const std::string want = "scene.txt:" + std::to_string(c.line) + ": ";
        bool found = false;
        for (const std::string& e : r.errors)
            found |= e.rfind(want, 0) == 0 && e.find(c.says) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": wanted " << want << "... " << c.says << "\n" << Joined(r.errors);
    }
}

TEST(SceneCompile, TheOpeningHasItsNarrationsFirstAndAtMostThreeLinesEach) {
    std::string narrations;
    for (int i = 0; i < 14; ++i) narrations += u8"@narration\n遠い昔。\n\n";
    // Fourteen narrations followed by sixteen records are accepted. Steps 0 to 13 are the
    // narrations, so step 13 is the last one and step 14 is the first line.
    Result ok = Compile(0, narrations + Records(16));
    ASSERT_TRUE(ok.ok) << Joined(ok.errors);
    EXPECT_EQ(ok.scene.steps[13].kind, STEP_NARRATION);
    EXPECT_EQ(ok.scene.steps[14].kind, STEP_LINE);
    EXPECT_EQ(ok.scene.records[0].sjis.find('\t'), std::string::npos);  // narration is not indented
    // The same narrations placed after an ordinary record are refused.
    Result late = Compile(0, Records(1) + narrations + Records(15));
    EXPECT_FALSE(late.ok);
    Result four = Compile(0, u8"@narration\n一\n二\n三\n四\n\n" + narrations.substr(narrations.find("@", 1)) +
                                 u8"@narration\n終。\n\n" + Records(16));
    EXPECT_FALSE(four.ok);
    EXPECT_NE(Joined(four.errors).find("scene.txt:1: a record holds 1 to 3"), std::string::npos)
        << Joined(four.errors);
}

// The build's tool: a broken file stops it with its path and line and writes nothing.
TEST(SceneCompile, TheToolStopsTheBuildOnABrokenFile) {
    const std::string d = runnertest::TempDir();
    std::filesystem::create_directories(d + "/scenes");
    std::ofstream(d + "/scenes/scene_04.txt") << Records(9);
    const std::string tool = std::string(MIRAVEL_BUILD_DIR) + "/tools/mkscenes";
    const std::string cmd = tool + " " + d + "/scenes " + d + "/out.cpp 2>" + d + "/err.txt";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(runnertest::ReadFile(d + "/err.txt").find(d + "/scenes/scene_04.txt:27: "), std::string::npos)
        << runnertest::ReadFile(d + "/err.txt");
    EXPECT_FALSE(std::filesystem::exists(d + "/out.cpp"));
    // Mended, it writes the table; --strict also wants every other scene's file.
    std::ofstream(d + "/scenes/scene_04.txt") << Records(10);
    status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << runnertest::ReadFile(d + "/err.txt");
    EXPECT_NE(runnertest::ReadFile(d + "/out.cpp").find("kCompiledScenes"), std::string::npos);
    status = std::system((cmd + " --strict").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    // Removes the temporary folder, since later runs do not clean it.
    std::filesystem::remove_all(d);
}

}  // namespace
