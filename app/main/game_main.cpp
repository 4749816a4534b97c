// The game program: the real window, sound and input, and the command line that can answer
// the start-up questions in advance.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/app.h"
#include "app/record.h"
#include "core/dice.h"
#include "platform/video.h"

#ifndef MIRAVEL_VERSION
// A build that defines no version shows this word in the --version line.
#define MIRAVEL_VERSION "unknown"
#endif

// Printed by --help and after any bad option; the key list matches the keys the game reads and the
// screenshot and quit keys the window procedure handles.
static const char kUsage[] =
    "usage: miravel2 [OPTION]...\n"
    "A side-scrolling action role-playing game.\n"
    "\n"
    "  --fullscreen      start full screen (without asking)\n"
    "  --window          start in a window (without asking)\n"
    "  --smooth          smooth magnified pictures (without asking)\n"
    "  --sharp           keep magnified pictures sharp (without asking)\n"
    "  --integer-scale   magnify by whole multiples only, with black borders\n"
    "  --record FILE     write the keys pressed, the dice seed and the answers to FILE;\n"
    "                    miravel2-headless --input FILE plays the session again\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Keys: arrows walk, Up talks, opens doors and saves, Down guards, Z attacks, X uses\n"
    "specials and confirms, C jumps and cancels, Space opens the menu, F1 gives up,\n"
    "F12 takes a screenshot, Alt+Enter switches full screen, Esc quits.\n"
    "Without a display, miravel2-headless runs the game on a memory screen.\n";

int main(int argc, char** argv) {
    // A value of -1 leaves the question to be asked at start-up as usual, and the last of
    // --fullscreen/--window or --smooth/--sharp wins, so "--window --fullscreen" gives 1.
    int fullscreen = -1, smooth = -1;
    bool integerScale = false;
    const char* record = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            fputs(kUsage, stdout);
            return 0;
        } else if (!strcmp(a, "--version")) {
            printf("miravel2 %s\n", MIRAVEL_VERSION);
            return 0;
        } else if (!strcmp(a, "--fullscreen")) {
            fullscreen = 1;
        } else if (!strcmp(a, "--window")) {
            fullscreen = 0;
        } else if (!strcmp(a, "--smooth")) {
            smooth = 1;
        } else if (!strcmp(a, "--sharp")) {
            smooth = 0;
        } else if (!strcmp(a, "--integer-scale")) {
            integerScale = true;
        } else if (!strcmp(a, "--record")) {
            // The file name is the next argument, which the ++i below consumes; without one the
            // program stops with exit code 2, like any other bad option.
            if (i + 1 >= argc) {
                fprintf(stderr, "miravel2: --record needs a file name\n%s", kUsage);
                return 2;
            }
            record = argv[++i];
        } else {
            fprintf(stderr, "miravel2: unknown option '%s'\n%s", a, kUsage);
            return 2;
        }
    }
    char why[256] = "";
    // This is checked before the dice are seeded or a recording is opened, so a machine without a
    // display stops here with code 1.
    if (!video_DisplayAvailable(why, sizeof why)) {
        fprintf(stderr,
                "miravel2: cannot open a window (%s); miravel2-headless runs the game without a screen\n",
                why);
        return 1;
    }
    // The rolls start from the time of day, so sessions differ as they did when the real
    // clock was mixed into every roll; a recording keeps the seed to play the same rolls again.
    const uint32_t seed = uint32_t(time(nullptr));
    SeedDice(seed);
    // The recording is opened only after the seed is chosen so that it can keep that seed;
    // GameMain then records the two answers and each frame's keys.
    if (record) RecordOpen(record, seed);
    // This must run before GameMain, which asks its message-box questions only for an answer left
    // at -1.
    SetStartAnswers(fullscreen, smooth);
    video_SetIntegerScale(integerScale);
    // A null gameDir makes GameMain use the executable's folder; the return value is the quit
    // message's code, or 0 when start-up fails.
    return GameMain(nullptr);
}
