// miravel2-headless: the same game on a memory framebuffer with a virtual clock and
// scripted input, for scenario tests and reviewers.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/input.h"
#include "app/main/state_snapshot.h"
#include "app/record.h"
#include "core/dice.h"
#include "core/map_state.h"
#include "core/run_state.h"
#include "platform/common/files.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "player/hero.h"

namespace {

// Printed by --help, which exits with 0, and appended to the message for an unknown option.
const char kUsage[] =
    "usage: miravel2-headless [--frames N] [--input FILE] [--shot N:FILE.png]... [--state N:FILE.json]...\n"
    "                         [--answers y|n,y|n] [--dir GAMEDIR] [--seed S] [--null-device]\n"
    "                         [--warp N:MAP[:SCROLL[:Y]]] [--flags K,K,...]\n"
    "  --frames N     stop after frame N (default 1000, or the script's length if longer)\n"
    "  --input FILE   one step per line: COUNT KEYS, KEYS = '-' or names joined by '+':\n"
    "                 LEFT RIGHT UP DOWN Z X C SPACE F1 Y N ESC, or PAD:0x... pad bits; '#' comments;\n"
    "                 a recording's lines 'seed S', 'answers a,b' and 'pad' (a pad attached) count\n"
    "                 unless --seed or --answers is given; 'saves DIR' plays on a copy of the\n"
    "                 saves it began with (DIR beside the script)\n"
    "  --shot N:F     after frame N write the back buffer to F (PNG)\n"
    "  --state N:F    after frame N write the state snapshot to F (JSON)\n"
    "  --answers a,b  the start-up questions (full screen?, smoothing?), default n,n\n"
    "  --dir GAMEDIR  folder holding DATA/ and Save/ (default: beside this program)\n"
    "  --seed S       seed of the random numbers (default 1)\n"
    "  --null-device  draw calls do nothing\n"
    "  --warp N:M:S:Y after frame N, if a game is running, enter map M with the camera at\n"
    "                 ScrollX S (default -64) and the heroine at height Y (default 288)\n"
    "  --flags K,...  story flags set at the warp (to look at a map at a later point)\n";

// Settings gathered from the command line and the input script; main merges them into the
// HeadlessConfig, and OnFrameDone reads the frame-keyed parts while the game runs.
struct Options {
    uint32_t frames = 1000;
    // Set by --frames, so that a longer script does not stretch the run past the given frame.
    bool framesGiven = false;
    // The sum of every script step's COUNT, kept in 64 bits so that many large counts cannot wrap
    // before main clamps the total to 32 bits.
    uint64_t scriptFrames = 0;
    // A recording's own seed and answers, used when the command line names none.
    bool scriptSeed = false, seedGiven = false, scriptAnswers = false, answersGiven = false;
    unsigned seed = 1;
    // These hold the SYS_IDYES or SYS_IDNO codes that ParseAnswer stores, not 0 and 1.
    int answerFullscreen = 0, answerSmooth = 0;
    std::string saves;  // the save folder a recording began with
    // Several files may share one frame, so these are multimaps, and OnFrameDone walks each
    // frame's equal_range.
    std::multimap<uint32_t, std::string> shots, states;
    // Left null, GameMain falls back to the executable's folder.
    const char* dir = nullptr;
    bool warp = false;
    uint32_t warpFrame = 0;
    int warpMap = 0;
    // The defaults match ParseWarp's own and the usage text: ScrollX -64 and height 288.
    float warpScroll = -64, warpY = 288;
    std::vector<int> flags;
};
// This is global because ParseSetting, Warp and the frame hook all reach it, and the hook ignores
// its user-data pointer.
Options g_Options;

// Prints with the program's prefix and returns false, so a parser can report and fail in one
// "return Fail(...)".
bool Fail(const std::string& message) {
    fprintf(stderr, "miravel2-headless: %s\n", message.c_str());
    return false;
}

// A spec of "-" holds nothing. Otherwise the names are joined by "+", and each is either a
// kScriptKeys name, whose virtual-key code is appended, or "PAD:" followed by a number in any base
// strtoul accepts with base 0 (e.g. PAD:0x10), which is OR-ed into padBits. A PAD part also sets
// *usesPad, which LoadScript points at config->joystick. Any unknown name or text after the number
// fails the whole step.
bool ParseKeys(const std::string& spec, HeadlessStep* step, bool* usesPad) {
    if (spec == "-") return true;
    std::stringstream ss(spec);
    std::string name;
    while (std::getline(ss, name, '+')) {
        if (name.rfind("PAD:", 0) == 0) {
            char* end = nullptr;
            unsigned long bits = strtoul(name.c_str() + 4, &end, 0);
            if (!end || *end) return false;
            step->padBits |= uint32_t(bits);
            *usesPad = true;
            continue;
        }
        const ScriptKey* key = nullptr;
        for (const ScriptKey& k : kScriptKeys)
            if (name == k.name) key = &k;
        if (!key) return false;
        step->keys.push_back(key->vk);
    }
    return true;
}

// Declared ahead because ParseSetting uses it and its body comes later.
bool ParseAnswer(char c, int* answer);

// The lines a recording adds to the steps: its seed, its saves, its answers and an attached pad.
bool ParseSetting(const std::string& word, std::stringstream& rest, const std::string& scriptFolder,
                  HeadlessConfig* config) {
    std::string value, extra;
    // "pad" takes no value, and any word after it fails the line.
    if (word == "pad") {
        config->joystick = true;
        return !(rest >> extra);
    }
    // Every other setting takes exactly one word.
    if (!(rest >> value) || (rest >> extra)) return false;
    if (word == "seed") {
        char* end = nullptr;
        g_Options.seed = unsigned(strtoul(value.c_str(), &end, 10));
        g_Options.scriptSeed = true;
        // The value is refused if characters trail the number or if it starts with a minus, which
        // strtoul would otherwise turn into a large number.
        return !*end && value[0] != '-';
    }
    if (word == "saves") {
        // An absolute path is kept as given; any other path is taken relative to the script's
        // folder, e.g. "saves s1" in runs/a.txt gives runs/s1.
        g_Options.saves = value[0] == '/' ? value : scriptFolder + "/" + value;
        return true;
    }
    if (word == "answers") {
        g_Options.scriptAnswers = true;
        // The value must be exactly three characters, such as "y,n"; it is kept in g_Options so
        // that main can let --answers take precedence.
        return value.size() == 3 && value[1] == ',' && ParseAnswer(value[0], &g_Options.answerFullscreen) &&
               ParseAnswer(value[2], &g_Options.answerSmooth);
    }
    return false;
}

// Text after "#" is dropped and blank lines are skipped. A line whose first word does not start
// with a digit is a setting, and every other line must be exactly "COUNT KEYS". Steps are appended
// in file order, and each step's count is added to scriptFrames. The first bad line stops loading
// with a message giving the file and line.
bool LoadScript(const char* file, HeadlessConfig* config) {
    std::ifstream in(file);
    if (!in) return Fail(std::string("cannot read the input script ") + file);
    const char* slash = strrchr(file, '/');
    // The script's folder, used for a relative "saves" line; a bare file name means the current
    // folder.
    const std::string folder = slash ? std::string(file, size_t(slash - file)) : ".";
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::stringstream ss(line);
        std::string count, keys, extra;
        if (!(ss >> count)) continue;
        // The cast keeps isdigit defined for bytes above 0x7F, which a plain char could pass as
        // negative.
        if (!isdigit(static_cast<unsigned char>(count[0]))) {
            if (!ParseSetting(count, ss, folder, config))
                return Fail(std::string(file) + ":" + std::to_string(lineNo) + ": cannot read '" + line +
                            "'");
            continue;
        }
        char* end = nullptr;
        unsigned long n = strtoul(count.c_str(), &end, 10);
        // For example, "30 RIGHT+Z" makes a 30-frame step, while "30" alone, a third word or "3x"
        // fails.
        if (!(ss >> keys) || (ss >> extra) || !end || *end)
            return Fail(std::string(file) + ":" + std::to_string(lineNo) + ": expected 'COUNT KEYS'");
        HeadlessStep step{uint32_t(n), {}, 0};
        if (!ParseKeys(keys, &step, &config->joystick))
            return Fail(std::string(file) + ":" + std::to_string(lineNo) + ": unknown key in '" + keys + "'");
        config->script.push_back(step);
        g_Options.scriptFrames += step.frames;
    }
    return true;
}

bool ParseFrameFile(const char* arg, std::multimap<uint32_t, std::string>* out) {
    const char* colon = strchr(arg, ':');
    char* end = nullptr;
    unsigned long n = strtoul(arg, &end, 10);
    if (!colon || end != colon || colon[1] == '\0') return Fail(std::string("expected N:FILE, got ") + arg);
    out->emplace(uint32_t(n), colon + 1);
    return true;
}

bool ParseWarp(const char* arg) {
    unsigned frame = 0;
    int map = 0;
    float scroll = -64, y = 288;
    // sscanf stops at the first field it cannot read, so SCROLL and Y keep their defaults when
    // left out; only N and MAP must be read.
    const int got = sscanf(arg, "%u:%d:%f:%f", &frame, &map, &scroll, &y);
    if (got < 2 || map < 0 || map > 162)
        return Fail(std::string("expected --warp N:MAP[:SCROLL[:Y]], got ") + arg);
    g_Options.warp = true;
    g_Options.warpFrame = frame;
    g_Options.warpMap = map;
    g_Options.warpScroll = scroll;
    g_Options.warpY = y;
    return true;
}

// Sends a running game into another map, as an exit would: the next frame enters it.
void Warp() {
    // Only mode 3, the in-game frame, has a map to leave; in any other mode the warp is reported
    // and skipped, and the run goes on.
    if (g_Frame != 3) {
        Fail("--warp: no game is running at frame " + std::to_string(g_Options.warpFrame));
        return;
    }
    // ParseArgs has already checked each flag number against STORY_FLAG_COUNT.
    for (int k : g_Options.flags) StoryFlags[k] = 1;
    // Like an exit taken in play, the warp leaves the world running; a scene of the new
    // map that holds it from the entry takes it again there.
    EventActive = 0;
    AdvanceLock = 0;
    // An even MapState is a map's entry value: the next in-game frame enters map MapState/2 and
    // steps to the odd run value, e.g. map 5 gives 10 and then 11.
    MapState = 2 * g_Options.warpMap;
    ScrollX = g_Options.warpScroll;
    PlaceHero(g_Options.warpY);
}

// Stores the codes the start-up message boxes return, y for SYS_IDYES and n for SYS_IDNO in either
// case; any other character fails and leaves *answer unchanged.
bool ParseAnswer(char c, int* answer) {
    if (c == 'y' || c == 'Y')
        *answer = SYS_IDYES;
    else if (c == 'n' || c == 'N')
        *answer = SYS_IDNO;
    else
        return false;
    return true;
}

// A file that cannot be opened is reported but does not stop the run.
void WriteState(uint32_t frame, const std::string& file) {
    FILE* f = fopen(file.c_str(), "w");
    if (!f) {
        Fail("cannot write " + file);
        return;
    }
    std::string json = StateSnapshotJson(frame);
    fprintf(f, "%s\n", json.c_str());
    fclose(f);
}

// For each frame the warp comes first, then every shot and every state file listed for that frame,
// in insertion order within each multimap. Warp only sets an entry value, so the new map is
// entered on the following frame.
void OnFrameDone(uint32_t frame, void*) {
    if (g_Options.warp && frame == g_Options.warpFrame) Warp();
    auto shots = g_Options.shots.equal_range(frame);
    for (auto it = shots.first; it != shots.second; ++it)
        if (!headless_SaveShot(it->second.c_str())) Fail("cannot write the shot " + it->second);
    auto states = g_Options.states.equal_range(frame);
    for (auto it = states.first; it != states.second; ++it) WriteState(frame, it->second);
    // The close message ends the run the way Escape would: HandleMessage records the quit unless a
    // fatal box is up, then destroy and quit follow, and GameMain shuts down normally.
    if (frame == g_Options.frames) sys_PostMessage(SYS_MSG_CLOSE, 0);
}

// Each value option consumes the next argument. --input is loaded as soon as it is met, yet a
// --seed or --answers anywhere still wins, because main merges the script's settings only
// afterwards.
bool ParseArgs(int argc, char** argv, HeadlessConfig* config, unsigned* seed) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            fputs(kUsage, stdout);
            exit(0);
        } else if (a == "--null-device") {
            config->nullDevice = true;
        } else if (!hasValue) {
            return Fail("missing value after " + a);
        } else if (a == "--frames") {
            char* end = nullptr;
            g_Options.frames = uint32_t(strtoul(argv[++i], &end, 10));
            // Zero is refused because frame numbers count from 1, so the closing frame would never
            // come.
            if (*end || g_Options.frames == 0) return Fail("--frames needs a positive number");
            g_Options.framesGiven = true;
        } else if (a == "--input") {
            if (!LoadScript(argv[++i], config)) return false;
        } else if (a == "--shot") {
            if (!ParseFrameFile(argv[++i], &g_Options.shots)) return false;
        } else if (a == "--state") {
            if (!ParseFrameFile(argv[++i], &g_Options.states)) return false;
        } else if (a == "--answers") {
            const char* v = argv[++i];
            if (strlen(v) != 3 || v[1] != ',' || !ParseAnswer(v[0], &config->answerFullscreen) ||
                !ParseAnswer(v[2], &config->answerSmooth))
                return Fail("--answers takes y|n,y|n");
            g_Options.answersGiven = true;
        } else if (a == "--dir") {
            g_Options.dir = argv[++i];
        } else if (a == "--warp") {
            if (!ParseWarp(argv[++i])) return false;
        } else if (a == "--flags") {
            std::stringstream list(argv[++i]);
            std::string k;
            while (std::getline(list, k, ',')) {
                char* end = nullptr;
                long flag = strtol(k.c_str(), &end, 10);
                // Empty items, as in "1,,2", are refused along with numbers outside the flag
                // array.
                if (k.empty() || *end || flag < 0 || flag >= STORY_FLAG_COUNT)
                    return Fail("--flags takes flag numbers 0-" + std::to_string(STORY_FLAG_COUNT - 1));
                g_Options.flags.push_back(int(flag));
            }
        } else if (a == "--seed") {
            *seed = unsigned(strtoul(argv[++i], nullptr, 10));
            g_Options.seedGiven = true;
        } else {
            return Fail("unknown option " + a + "\n" + kUsage);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessConfig config;
    unsigned seed = 1;
    // Exit code 2 means a bad option or script, 3 means the game showed a fatal box, and 0 means
    // anything else.
    if (!ParseArgs(argc, argv, &config, &seed)) return 2;
    if (g_Options.scriptSeed && !g_Options.seedGiven) seed = g_Options.seed;
    if (g_Options.scriptAnswers && !g_Options.answersGiven) {
        config.answerFullscreen = g_Options.answerFullscreen;
        config.answerSmooth = g_Options.answerSmooth;
    }
    // A whole script is played unless a frame count is given: a recording ends with its quit.
    if (!g_Options.framesGiven && g_Options.scriptFrames > g_Options.frames)
        g_Options.frames =
            uint32_t(g_Options.scriptFrames < 0xFFFFFFFFu ? g_Options.scriptFrames : 0xFFFFFFFFu);
    // The dice are seeded before GameMain, as in the windowed program, so the run's first roll
    // already follows the seed.
    SeedDice(seed);
    // A recording's saves are played on a copy, so that the replay's own saves leave them as
    // they were for the next replay.
    std::string savesCopy;
    if (!g_Options.saves.empty()) {
        if (!std::filesystem::is_directory(g_Options.saves)) {
            Fail("the recording's saves " + g_Options.saves + " are missing");
            return 2;
        }
        // mkdtemp replaces the six X's with a unique name, creates that folder and writes the name
        // back into tmpl.
        char tmpl[] = "/tmp/miravel2-replay-XXXXXX";
        std::string err;
        if (!mkdtemp(tmpl) || !CopyFolderFiles(g_Options.saves, tmpl, &err)) {
            // err stays empty when mkdtemp itself fails, so errno's text describes that case.
            Fail("cannot copy the recording's saves: " + (err.empty() ? std::string(strerror(errno)) : err));
            return 2;
        }
        // The copy serves as the save folder for the whole run and is removed after GameMain
        // returns.
        savesCopy = config.saveDir = tmpl;
    }
    config.frameHook = OnFrameDone;
    // This is configured before GameMain so that the game starts with these answers, this hook and
    // this save folder.
    headless_Configure(config);
    GameMain(g_Options.dir);
    if (!savesCopy.empty()) {
        std::error_code ignored;
        // A failed removal is ignored so that it cannot change the exit code.
        std::filesystem::remove_all(savesCopy, ignored);
    }
    // The quit code GameMain returns is not used; the exit code tells only whether a fatal box
    // appeared.
    return headless_FatalShown() ? 3 : 0;
}
