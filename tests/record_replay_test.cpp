// Recording a session and playing it again: the game clock the rolls read, the recorder's
// script, the runner's reading of it, and sessions of the real SDL game replayed by the
// headless runner.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/input.h"
#include "app/record.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "runner_util.h"
#include "save_slot_util.h"

namespace {

using runnertest::ReadFile;
using runnertest::RunHeadless;
using runnertest::TempDir;

const std::string kBuild = MIRAVEL_BUILD_DIR;

TEST(GameClock, FramesAndTheGamesOwnPausesAloneMoveIt) {
    struct Step {
        uint32_t pause;  // 0: a frame begins
        uint32_t now;    // the game time after the step
    };
    struct Case {
        uint32_t start;
        std::vector<Step> steps;
    } cases[] = {
        // 16 ms a frame; a short pause inside a frame does not delay the next one.
        {0, {{0, 16}, {0, 32}, {5, 37}, {0, 48}}},
        // A long pause ends its frame late and the next frame begins when it ends.
        {0, {{0, 16}, {3000, 3016}, {0, 3016}, {0, 3032}}},
        // Across the wrap of the 32-bit millisecond count.
        {0xFFFFFFF0u, {{0, 0}, {0, 16}, {40, 56}, {0, 56}}},
    };
    for (const Case& c : cases) {
        GameClockReset(c.start);
        for (const Step& s : c.steps) {
            if (s.pause)
                GamePause(s.pause);
            else
                GameClockFrame();
            EXPECT_EQ(GameTimeMs(), s.now) << c.start << " after " << s.pause;
        }
    }
}

std::vector<uint32_t> g_GameTimes;
void NoteGameTime(uint32_t, void*) {
    g_GameTimes.push_back(GameTimeMs());
}

// The real clock may read anything and windows messages may come at any time: the game's
// own clock reads the same at every frame.
TEST(GameClock, ReadsTheSameWhateverTheRealClockReads) {
    std::vector<uint32_t> seen[2];
    for (int run = 0; run < 2; ++run) {
        HeadlessConfig c;
        c.nullDevice = true;
        c.clockStart = run ? 0x7FFFFF00u : 0;
        c.messageEveryMs = run == 1;
        c.script = {{5, {}, 0}, {1, {VK_ESCAPE}, 0}};
        c.frameHook = NoteGameTime;
        headless_Configure(c);
        g_GameTimes.clear();
        GameMain(MIRAVEL_BUILD_DIR);
        seen[run] = g_GameTimes;
    }
    EXPECT_EQ(seen[0], (std::vector<uint32_t>{16, 32, 48, 64, 80, 96}));
    EXPECT_EQ(seen[1], seen[0]);
}

// Feeds the recorder `frames` frames holding `keys` and `pad`.
void Feed(std::initializer_list<uint8_t> keys, uint32_t pad, bool padPresent, int frames) {
    uint8_t state[256] = {};
    for (uint8_t vk : keys) state[vk] = 0x80;
    state[0xA0] = 0x80;  // a key the game never reads (left shift) is not written
    for (int i = 0; i < frames; ++i) RecordFrame(state, pad, padPresent);
}

TEST(Recorder, WritesRunsOfFramesTheSeedTheAnswersAndTheQuit) {
    const std::string file = TempDir() + "/rec.txt";
    ASSERT_TRUE(RecordOpen(file.c_str(), 42));
    RecordAnswers(true, false);
    Feed({}, 0, false, 3);
    Feed({VK_RIGHT, VK_Z}, 0, false, 2);
    Feed({VK_Z, VK_RIGHT, VK_ESCAPE}, 0, false, 1);  // Escape held is not a key of play
    Feed({VK_X}, 0x20, true, 4);
    RecordQuit();
    RecordClose();
    const std::string written = ReadFile(file);
    EXPECT_EQ(written,
              "# miravel2 recording: replay with miravel2-headless --input FILE\n"
              "seed 42\n"
              "answers y,n\n"
              "3 -\n"
              "pad\n"
              "3 RIGHT+Z\n"
              "3 X+PAD:0x20\n"
              "1 X+ESC+PAD:0x20\n");
    RecordClose();  // a second close and frames after it do nothing
    Feed({VK_X}, 0, false, 1);
    EXPECT_EQ(ReadFile(file), written);
}

// What the recorder writes as PAD: bits the runner gives back as the same bits, in any mix.
TEST(Recorder, EveryPadBitTheGameReadsReplaysAsItself) {
    const uint32_t every = PAD_UP | PAD_DOWN | PAD_LEFT | PAD_RIGHT | 0x10 | PAD_X | PAD_C | PAD_SPACE |
                           0x10000 | 0x20000 | 0x400000 | PAD_Z | 0x20000000 | 0x40000000;
    std::vector<uint32_t> cases = {every, PAD_UP | PAD_DOWN, PAD_LEFT | PAD_RIGHT | PAD_Z};
    for (uint32_t bit = 1; bit; bit <<= 1)
        if (every & bit) cases.push_back(bit);
    for (uint32_t bits : cases) {
        HeadlessConfig c;
        c.joystick = true;
        c.script = {{1, {}, bits}};
        headless_Configure(c);
        uint8_t keys[256];
        input_GetKeyboardState(keys);
        PollJoystick();
        EXPECT_EQ(PadFlags, bits) << std::hex << bits;
    }
}

TEST(Recorder, AFileThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    struct Case {
        const char* path;
        const char* said;
    } cases[] = {
        {"/nonexistent-folder/rec.txt", "cannot record to /nonexistent-folder/rec.txt"},
        {"/dev/full", "recording to /dev/full stopped"},  // the first write fails
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(RecordOpen(c.path, 1)) << c.path;
        Feed({VK_Z}, 0, false, 3);
        RecordQuit();
        RecordClose();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    }
}

// A crash writes the frames of the run in progress, so the replay reaches the crash.
TEST(RecorderDeathTest, ACrashKeepsTheFramesOfTheRunInProgress) {
    const std::string file = TempDir() + "/rec.txt";
    EXPECT_EXIT(
        {
            RecordOpen(file.c_str(), 9);
            Feed({}, 0, false, 2);
            Feed({VK_Z}, 0, false, 5);
            raise(SIGSEGV);
        },
        [](int status) { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); },
        "");
    const std::string text = ReadFile(file);
    EXPECT_NE(text.find("seed 9\n2 -\n5 Z\n"), std::string::npos) << text;
}

TEST(Recorder, TheRunnerRefusesADamagedRecordingByLine) {
    const std::string dir = TempDir();
    for (const char* line : {"seed x", "seed 5 6", "answers y", "answers y,q", "pad now", "rewind 5"}) {
        std::ofstream(dir + "/in.txt") << "3 -\n" << line << "\n";
        EXPECT_EQ(RunHeadless("--null-device --input " + dir + "/in.txt", dir + "/err.txt"), 2) << line;
        EXPECT_NE(ReadFile(dir + "/err.txt").find("in.txt:2:"), std::string::npos)
            << ReadFile(dir + "/err.txt");
    }
    // Without the saves it began with, a recording cannot be replayed as it was played.
    std::ofstream(dir + "/in.txt") << "saves in.txt.save\n3 -\n";
    EXPECT_EQ(RunHeadless("--null-device --input " + dir + "/in.txt", dir + "/err.txt"), 2);
    EXPECT_NE(ReadFile(dir + "/err.txt").find("in.txt.save are missing"), std::string::npos)
        << ReadFile(dir + "/err.txt");
}

// A game folder with the build's DATA, the slot names and slot 1 on map 1 (foot soldiers).
std::string GameDirOnMapOne() {
    const std::string dir = TempDir();
    EXPECT_EQ(symlink((kBuild + "/DATA").c_str(), (dir + "/DATA").c_str()), 0);
    EXPECT_TRUE(saveslot::WriteSlot(dir, 0, saveslot::PlainRecord(1)));
    std::ofstream(dir + "/Save/SaveName.txt") << ReadFile(kBuild + "/Save/SaveName.txt");
    return dir;
}

// The hit points of the heroine and the lowest of the enemies in a snapshot.
int HeroHp(const std::string& json) {
    const size_t hero = json.find("\"hero\": {");
    return hero == std::string::npos ? -1 : atoi(json.c_str() + json.find("\"hp\": ", hero) + 6);
}
int LowestEnemyHp(const std::string& json) {
    int lowest = -1;
    const size_t end = json.find(']', json.find("\"enemies\": ["));
    for (size_t at = json.find("\"enemies\": ["); (at = json.find("\"hp\": ", at)) < end; at += 6) {
        const int hp = atoi(json.c_str() + at + 6);
        if (lowest < 0 || hp < lowest) lowest = hp;
    }
    return lowest;
}

int Status(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The driver plays the SDL game by pushed key events: continue, walk, jump, slash at the
// soldiers, Escape. Its recording, replayed by the runner, ends in the same state.
TEST(RecordReplay, AnSdlSessionReplaysToTheSameSnapshot) {
    const std::string dir = GameDirOnMapOne();
    const std::string run = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + kBuild +
                            "/miravel2-record-driver " + dir + " " + dir + "/rec.txt " + dir +
                            "/played.json 2>" + dir + "/err.txt";
    ASSERT_EQ(Status(system(run.c_str())), 0) << ReadFile(dir + "/err.txt");
    const std::string rec = ReadFile(dir + "/rec.txt");
    runnertest::ExpectFields(rec, {"\nseed 777\nsaves rec.txt.save\nanswers n,n\n", "\n1 LEFT\n", "\n4 Z\n"});
    EXPECT_EQ(rec.substr(rec.size() - 6), "1 ESC\n");
    const std::string played = ReadFile(dir + "/played.json");
    // The session met an enemy: a soldier took her blows and she took his.
    runnertest::ExpectFields(played, {"\"frame\": 958,", "\"topMode\": 3,", "\"mapState\": 3,"});
    EXPECT_GT(HeroHp(played), 0);
    EXPECT_LT(HeroHp(played), 1645) << played;
    EXPECT_GT(LowestEnemyHp(played), 0);
    EXPECT_LT(LowestEnemyHp(played), 1650) << played;

    // The runner plays the whole recording (past its default 1000 frames if need be) on
    // the saves the session began with, whatever became of the folder since, and quits on
    // its Escape.
    std::ofstream(saveslot::SlotPath(dir, 0)) << "damaged";
    const std::string replay =
        "--dir " + dir + " --null-device --input " + dir + "/rec.txt --state 958:" + dir;
    ASSERT_EQ(RunHeadless(replay + "/replayed.json", dir + "/err.txt"), 0) << ReadFile(dir + "/err.txt");
    EXPECT_EQ(ReadFile(dir + "/replayed.json"), played);
    // The seed written is the one that makes it exact: another seed rolls another fight.
    ASSERT_EQ(RunHeadless(replay + "/seed1.json --seed 1", dir + "/err.txt"), 0);
    EXPECT_NE(ReadFile(dir + "/seed1.json"), played);
}

// Runs the game program under SDL's dummy drivers with `args`, closes it after `seconds`
// as a window manager would, and returns its exit status (-1 when it was gone before).
int RunRealGameFor(int seconds, const std::string& args, const std::string& err) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + kBuild + "/miravel2 " + args +
                            " 2>" + err + " & p=$!; sleep " + std::to_string(seconds) +
                            "; kill -TERM $p || exit 99; wait $p";
    const int status = Status(system(("sh -c '" + cmd + "'").c_str()));
    return status == 99 ? -1 : status;
}

TEST(RecordReplay, TheRealGameRecordsUntilItIsClosedAndPlaysOnWithoutAFile) {
    const std::string dir = TempDir();
    ASSERT_EQ(RunRealGameFor(3, "--window --sharp --record " + dir + "/rec.txt", dir + "/err.txt"), 0)
        << ReadFile(dir + "/err.txt");
    const std::string rec = ReadFile(dir + "/rec.txt");
    unsigned seed = 0, frames = 0, last = 0;
    ASSERT_EQ(sscanf(rec.c_str(),
                     "# miravel2 recording: replay with miravel2-headless --input FILE\nseed %u\n"
                     "saves rec.txt.save\nanswers n,n\n%u -\n%u ESC\n",
                     &seed, &frames, &last),
              3)
        << rec;
    EXPECT_GT(seed, 1u);    // from the time of day
    EXPECT_GT(frames, 0u);  // (a slow start-up, as in a sanitizer build, leaves few)
    EXPECT_EQ(last, 1u);
    // The replay runs the same frames on the title and quits after the last.
    const std::string n = std::to_string(frames + 1);
    EXPECT_EQ(RunHeadless("--null-device --dir " + kBuild + " --input " + dir + "/rec.txt --state " + n +
                              ":" + dir + "/end.json",
                          dir + "/err.txt"),
              0);
    runnertest::ExpectFields(ReadFile(dir + "/end.json"),
                             {("\"frame\": " + n + ",").c_str(), "\"fatal\": null"});

    // A recording that cannot be made is one line; the game runs until it is closed.
    EXPECT_EQ(
        RunRealGameFor(1, "--window --sharp --record " + dir + "/no/such/folder/rec.txt", dir + "/err.txt"),
        0);
    const std::string said = ReadFile(dir + "/err.txt");
    EXPECT_NE(said.find("cannot record to " + dir + "/no/such/folder/rec.txt"), std::string::npos) << said;
}

}  // namespace
