// Saves under SIGKILL: the real runner program stands at the village save point and saves
// into the four slots again and again while it is killed at a random moment. After every
// kill each slot and LoadData.dat must hold either the record from before that run or
// the complete record the run writes, a leftover temporary is never taken for a slot and
// is gone after the next start, and the game's own readers accept what is there. MIRAVEL_KILL_COUNT sets the
// number of kills (30 by default; scripts/kill-saves.sh runs 1,000) and MIRAVEL_KILL_SEED the seed.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/save_file.h"
#include "menus/save_record.h"
#include "platform/system.h"
#include "runner_util.h"
#include "save_slot_util.h"

namespace {

using Clock = std::chrono::steady_clock;

// The camera positions she is warped to on the save point: each run's record differs
// from the last one's in its scroll value.
const int kScrolls[] = {-868, -872, -876, -880};
const int kVariants = sizeof kScrolls / sizeof kScrolls[0];
const char* const kSaveFiles[] = {"Save1.dat", "Save2.dat", "Save3.dat", "Save4.dat", "LoadData.dat"};
const int kSaveFileCount = 5;

// New game, warped onto the save point, Up opens the save screen; then X saves the slot
// under the cursor and the cursor walks down to slot 4 and back, over and over.
std::string SaveLoopScript(int rounds) {
    std::string s = "515 -\n1 X\n20 -\n1 UP\n5 -\n";
    for (int r = 0; r < rounds; ++r) {
        for (const char* move : {"DOWN", "DOWN", "DOWN", "UP", "UP", "UP"})
            s += std::string("1 X\n1 -\n1 ") + move + "\n1 -\n";
    }
    return s;
}
const int kRounds = 6;
const int kLoopFrames = 541 + kRounds * 24;

// A game folder with the build's DATA and the default slot names.
std::string KillGameDir() {
    const std::string dir = runnertest::TempDir();
    const std::string build = MIRAVEL_BUILD_DIR;
    EXPECT_EQ(symlink((build + "/DATA").c_str(), (dir + "/DATA").c_str()), 0);
    mkdir((dir + "/Save").c_str(), 0755);
    std::ofstream(dir + "/Save/SaveName.txt") << runnertest::ReadFile(build + "/Save/SaveName.txt");
    std::ofstream(dir + "/in.txt") << SaveLoopScript(kRounds);
    return dir;
}

// The runner program: the build's, or MIRAVEL_KILL_RUNNER (a copy that a rebuild during a
// long run does not replace).
std::string Runner() {
    const char* given = getenv("MIRAVEL_KILL_RUNNER");
    return given && *given ? given : std::string(MIRAVEL_BUILD_DIR) + "/miravel2-headless";
}

pid_t StartRunner(const std::string& dir, int variant) {
    const std::string runner = Runner();
    const std::string warp = "520:0:" + std::to_string(kScrolls[variant]);
    const std::string frames = std::to_string(kLoopFrames), input = dir + "/in.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stderr);
        execl(runner.c_str(), runner.c_str(), "--dir", dir.c_str(), "--null-device", "--frames",
              frames.c_str(), "--input", input.c_str(), "--warp", warp.c_str(), "--flags", "0",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Every file of Save/ by name, with its bytes.
std::map<std::string, std::string> SaveFolder(const std::string& dir) {
    std::map<std::string, std::string> files;
    DIR* d = opendir((dir + "/Save").c_str());
    if (!d) return files;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") files[name] = runnertest::ReadFile(dir + "/Save/" + name);
    }
    closedir(d);
    return files;
}

bool IsTemporaryOf(const std::string& name) {
    for (const char* f : kSaveFiles)
        if (name.rfind(std::string(f) + ".tmp", 0) == 0) return true;
    return name.rfind("SaveName.txt.tmp", 0) == 0;
}

// What the game's own readers make of the folder: every slot there reads as one record
// the load accepts, and the progress mark is one the story sets.
std::string GameReadsFolder(const std::string& dir) {
    std::string problems;
    sys_Init(dir.c_str());
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        int32_t values[SAVE_VALUES];
        const SlotRead read = ReadSlotFile(slot, values);
        if (read == SLOT_READ_BAD_SIZE) problems += " slot " + std::to_string(slot + 1) + " unreadable;";
        if (read == SLOT_READ_OK && CheckSaveRecord(values) != SAVE_CHECK_OK)
            problems += " slot " + std::to_string(slot + 1) + " refused;";
    }
    sys_Shutdown();
    return problems;
}

TEST(SaveKill, EverySlotAndTheMarkAreTheOldOrTheNewRecordAfterAKill) {
    const char* countText = getenv("MIRAVEL_KILL_COUNT");
    const int kills = countText && atoi(countText) > 0 ? atoi(countText) : 30;
    const char* seedText = getenv("MIRAVEL_KILL_SEED");
    const uint32_t seed = seedText ? uint32_t(strtoul(seedText, nullptr, 0)) : 0x4B111u;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const auto started = Clock::now();

    // Each variant run once to its end: the record it writes into every slot, the mark,
    // when its first save appears and how long the whole run takes. The kills fall from a
    // little before the first save to the end, so that most of them cut into the saving.
    std::vector<std::map<std::string, std::string>> written(kVariants);
    double runSeconds = 0, firstSave = 1e9;
    for (int v = 0; v < kVariants; ++v) {
        const std::string dir = KillGameDir();
        const auto t0 = Clock::now();
        int status = 0;
        const pid_t pid = StartRunner(dir, v);
        bool saw = false;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (!saw && access((dir + "/Save/Save1.dat").c_str(), F_OK) == 0) {
                saw = true;
                firstSave = std::min(firstSave, std::chrono::duration<double>(Clock::now() - t0).count());
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        runSeconds = std::max(runSeconds, std::chrono::duration<double>(Clock::now() - t0).count());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "variant " << v;
        written[v] = SaveFolder(dir);
        for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
            const std::vector<int32_t> rec = saveslot::ReadSlot(dir, slot);
            ASSERT_EQ(rec.size(), 500u) << "variant " << v << " slot " << slot + 1;
            ASSERT_EQ(rec[saveslot::SCROLL_X], kScrolls[v]) << "variant " << v << " slot " << slot + 1;
        }
        ASSERT_EQ(written[v]["LoadData.dat"].size(), 4u);
    }

    const std::string dir = KillGameDir();
    int variant = 0, damaged = 0, midWrite = 0, duringSaves = 0, loadsChecked = 0;
    std::string firstDamage;
    for (int k = 0; k < kills; ++k) {
        variant = (variant + 1 + int(rng() % (kVariants - 1))) % kVariants;
        const std::map<std::string, std::string> before = SaveFolder(dir);
        const double from = std::min(0.8 * firstSave, 0.5 * runSeconds);
        const auto wait =
            std::chrono::microseconds(uint32_t(from * 1e6) + rng() % uint32_t((runSeconds - from) * 1e6));
        const pid_t pid = StartRunner(dir, variant);
        std::this_thread::sleep_for(wait);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        std::string problems;
        const std::map<std::string, std::string> after = SaveFolder(dir);
        const std::map<std::string, std::string>& fresh = written[variant];
        for (const char* f : kSaveFiles) {
            const auto a = after.find(f), b = before.find(f), n = fresh.find(f);
            if (a == after.end()) {
                if (b != before.end()) problems += std::string(" ") + f + " vanished;";
                continue;
            }
            const bool old = b != before.end() && a->second == b->second;
            if (!old && a->second != n->second) problems += std::string(" ") + f + " torn;";
        }
        bool leftover = false;
        for (const auto& [name, bytes] : after) {
            if (IsTemporaryOf(name))
                leftover = leftover || !before.count(name);
            else if (name != "SaveName.txt" && !std::count(kSaveFiles, kSaveFiles + kSaveFileCount, name))
                problems += " stray file " + name + ";";
        }
        midWrite += leftover ? 1 : 0;
        // The kill fell after the run had begun to save (a file changed or a write was cut off).
        bool changed = leftover;
        for (const char* f : kSaveFiles) {
            const auto a = after.find(f), b = before.find(f);
            changed = changed || (a != after.end() && (b == before.end() || a->second != b->second));
        }
        duringSaves += changed ? 1 : 0;
        problems += GameReadsFolder(dir);
        // The start (the readers' folder set-up) has removed what the kill left behind.
        for (const auto& [name, bytes] : SaveFolder(dir))
            if (IsTemporaryOf(name)) problems += " temporary " + name + " outlived a start;";

        // Now and then a slot is continued from the title by the real game.
        if (k % 100 == 99 || k == kills - 1) {
            const int slot = int(rng() % SAVE_SLOTS);
            const std::vector<int32_t> rec = saveslot::ReadSlot(dir, slot);
            if (!rec.empty()) {
                const std::string check = runnertest::TempDir();
                std::ofstream(check + "/in.txt") << saveslot::ContinueScript(slot);
                const std::string args = "--dir " + dir + " --null-device --frames 660 --input " + check +
                                         "/in.txt --state 660:" + check + "/s.json";
                const int status = system((Runner() + " " + args + " 2>" + check + "/err.txt").c_str());
                const int exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                const std::string json = runnertest::ReadFile(check + "/s.json");
                const std::string scroll = "\"scrollX\": " + std::to_string(rec[saveslot::SCROLL_X]);
                if (exit != 0 || json.find("\"topMode\": 3") == std::string::npos ||
                    json.find("\"saveMenuOpen\": 0") == std::string::npos ||
                    json.find(scroll) == std::string::npos)
                    problems += " slot " + std::to_string(slot + 1) + " did not load;";
                loadsChecked++;
            }
        }
        if (!problems.empty()) {
            damaged++;
            if (firstDamage.empty())
                firstDamage = "kill " + std::to_string(k) + " after " + std::to_string(wait.count()) +
                              " us:" + problems;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf(
        "kills %d, damaged %d; kills among the saves %d, of them cut off inside a write %d; loads through "
        "the "
        "title %d; %.1f s\n",
        kills, damaged, duringSaves, midWrite, loadsChecked, seconds);
    EXPECT_EQ(damaged, 0) << firstDamage;
    // The kills really fell among the saves, not only into the start-up, and a long run
    // cuts writes off in the middle.
    EXPECT_GT(duringSaves, 0);
    if (kills >= 200) {
        EXPECT_GT(midWrite, 0);
    }
}

}  // namespace
