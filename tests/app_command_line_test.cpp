// The game program's command line, its answer when there is no display, and the window
// options that need no screen to check: integer scaling and the screenshot folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "platform/common/render_core.h"
#include "platform/system.h"
#include "runner_util.h"

namespace {

using runnertest::ReadFile;
using runnertest::TempDir;

// Runs build/miravel2 with no display at all; returns its exit status.
int RunGame(const std::string& args, const std::string& out, const std::string& err) {
    // Unsetting the display variables leaves SDL no video target. The redirections overwrite the
    // out and err files on each run, so every case reads only its own output.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                            std::string(MIRAVEL_BUILD_DIR) + "/miravel2 " + args + " >" + out + " 2>" + err;
    // system returns a wait status: only a normal exit yields the program's own code, and anything
    // else, such as death by a signal, gives -1.
    const int status = system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, HelpVersionBadOptionsAndNoDisplay) {
    const std::string dir = TempDir(), out = dir + "/out", err = dir + "/err";
    struct Case {
        const char* args;
        int status;
        const char* stdoutHas;
        const char* stderrHas;
    } cases[] = {
        {"--help", 0, "--fullscreen", ""},
        {"--version", 0, "miravel2 ", ""},
        {"--frobnicate", 2, "", "unknown option '--frobnicate'"},
        {"--window --sharp", 1, "", "miravel2-headless"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunGame(c.args, out, err), c.status) << c.args;
        EXPECT_NE(ReadFile(out).find(c.stdoutHas), std::string::npos) << c.args;
        EXPECT_NE(ReadFile(err).find(c.stderrHas), std::string::npos) << c.args << ": " << ReadFile(err);
    }
    // Without a display the game says so in one line and nothing else.
    RunGame("", out, err);
    const std::string said = ReadFile(err);
    // The first newline must be the last character, so the message is one line with nothing after
    // it.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST(WindowScaling, IntegerScaleTakesTheLargestWholeMultipleThatFits) {
    struct Case {
        int w, h;
        SDL_Rect want;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},      {1920, 1080, {320, 60, 1280, 960}},
        {1279, 959, {319, 239, 640, 480}}, {2560, 1440, {320, 0, 1920, 1440}},
        {320, 240, {0, 0, 320, 240}},  // smaller: the shape-kept size
    };
    for (const Case& c : cases) {
        // At 1920 x 1080, 640 x 480 fits twice (three times would need 1440 rows), so the 1280 x
        // 960 result is centred at x = (1920 - 1280) / 2 = 320 and y = (1080 - 960) / 2 = 60. At
        // 1279 x 959 only one multiple fits, and the odd margin rounds down to 319 and 239.
        const SDL_Rect r = IntegerScaleRect(c.w, c.h);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
    }
}

TEST(Screenshots, GoToThePicturesFolderOrBesideTheSaves) {
    const std::string home = TempDir(), game = TempDir();
    const char* oldHome = getenv("HOME");
    const std::string keepHome = oldHome ? oldHome : "";
    // HOME points at an empty temporary folder and XDG_PICTURES_DIR is unset, so only whether
    // HOME/Pictures exists decides the folder.
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    ASSERT_TRUE(sys_Init(game.c_str()));
    char folder[1024];
    EXPECT_EQ(std::string(sys_ScreenshotFolder(folder, sizeof folder)), game + "/Save/../screenshots");
    mkdir((home + "/Pictures").c_str(), 0755);
    EXPECT_EQ(std::string(sys_ScreenshotFolder(folder, sizeof folder)), home + "/Pictures/miravel2");
    struct stat st;
    // The test itself made only Pictures, so a successful stat shows that the miravel2 folder
    // inside it was created by the call.
    EXPECT_EQ(stat(folder, &st), 0);
    sys_Shutdown();
    // HOME is restored for the tests that follow.
    setenv("HOME", keepHome.c_str(), 1);
}

}  // namespace
