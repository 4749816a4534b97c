/*
 * Records a play session as a text script: a header with the seed, optional "saves", "answers" and
 * "pad" lines, then one line per run of frames with identical input, such as "12 LEFT+Z".
 * RecordOpen must come first; RecordFrame folds each frame into the pending run and writes the
 * previous run when the input changes. RecordClose writes the pending run, adding ESC on its last
 * frame when RecordQuit was called. While a file is open, crash signals are caught so that the
 * pending run still reaches the file before the process dies.
 */
#include "app/record.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "core/input.h"
#include "platform/system.h"

const ScriptKey kScriptKeys[12] = {
    {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP}, {"DOWN", VK_DOWN}, {"Z", VK_Z}, {"X", VK_X},
    {"C", VK_C},       {"SPACE", VK_SPACE}, {"F1", VK_F1}, {"Y", VK_Y},       {"N", VK_N}, {"ESC", VK_ESCAPE},
};

namespace {

const int kEscIndex = 11;

// One run of frames with the same input.
struct Run {
    // Bit i follows the order of kScriptKeys, so bit 0 is LEFT and bit 11 is ESC.
    uint32_t keys;  // bit i: kScriptKeys[i] held
    uint32_t pad;
};

FILE* s_File = nullptr;
char s_Path[1024];
Run s_Run;
uint32_t s_RunFrames = 0;
bool s_QuitAsked = false;
bool s_PadNoted = false;
// The current run's keys as the script writes them, ready for the crash handler.
char s_RunText[160];
int s_Fd = -1;  // the file's descriptor, for the crash handler
// Guards s_OldActions: installing twice would save this file's own handler as the one to restore.
bool s_Catching = false;
struct sigaction s_OldActions[5];
const int kCrashSignals[5] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Joins held key names with "+" and then the pad bits in hex. Keys LEFT and Z with pad 0x20 give
// "LEFT+Z+PAD:0x20"; no keys and no pad give "-".
void FormatKeys(const Run& run, char* out, size_t size) {
    size_t n = 0;
    out[0] = '\0';
    for (int i = 0; i < 12; i++) {
        if (!(run.keys & (1u << i))) continue;
        n += size_t(snprintf(out + n, size - n, "%s%s", n ? "+" : "", kScriptKeys[i].name));
    }
    if (run.pad) n += size_t(snprintf(out + n, size - n, "%sPAD:0x%X", n ? "+" : "", unsigned(run.pad)));
    if (n == 0) snprintf(out, size, "-");
}

// A write that fails (a full disk, a removed device) ends the recording, not the game.
void Stop(const char* why) {
    fprintf(stderr, "miravel2: recording to %s stopped (%s); the game goes on\n", s_Path, why);
    fclose(s_File);
    s_File = nullptr;
    s_Fd = -1;
}

void WriteLine(const char* line) {
    if (!s_File) return;
    // The flush after every line leaves the stdio buffer empty, so OnCrash's raw write on s_Fd
    // lands after everything already written.
    if (fputs(line, s_File) < 0 || fflush(s_File) != 0) Stop(strerror(errno));
}

void WriteRun(uint32_t frames, const Run& run) {
    if (frames == 0) return;
    char keys[160], line[192];
    FormatKeys(run, keys, sizeof keys);
    snprintf(line, sizeof line, "%u %s\n", unsigned(frames), keys);
    WriteLine(line);
}

// On a crash the frames of the current run are written before the program dies, so the
// replay reaches the frame that crashed. Only async-signal-safe calls here.
void OnCrash(int sig) {
    if (s_Fd >= 0 && s_RunFrames) {
        char digits[16];
        int n = 0;
        // Builds the digits backwards: 120 gives '0', '2', '1', and the loop below reverses them
        // into "120".
        for (uint32_t v = s_RunFrames; v; v /= 10) digits[n++] = char('0' + v % 10);
        char line[192];
        size_t len = 0;
        while (n) line[len++] = digits[--n];
        line[len++] = ' ';
        for (const char* k = s_RunText; *k && len < sizeof line - 1; k++) line[len++] = *k;
        line[len++] = '\n';
        ssize_t ignored = write(s_Fd, line, len);
        (void)ignored;
    }
    // Restores the earlier action before raising again, so the signal ends the process the way it
    // would have without this handler.
    for (int i = 0; i < 5; i++)
        if (kCrashSignals[i] == sig) sigaction(sig, &s_OldActions[i], nullptr);
    raise(sig);
}

void CatchCrashes() {
    if (s_Catching) return;
    s_Catching = true;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = OnCrash;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 5; i++) sigaction(kCrashSignals[i], &action, &s_OldActions[i]);
}

void ReleaseCrashes() {
    if (!s_Catching) return;
    s_Catching = false;
    for (int i = 0; i < 5; i++) sigaction(kCrashSignals[i], &s_OldActions[i], nullptr);
}

}  // namespace

bool RecordOpen(const char* path, uint32_t seed) {
    // Finishes any earlier recording first, so its pending run is written and its crash handlers
    // released.
    RecordClose();
    snprintf(s_Path, sizeof s_Path, "%s", path);
    s_File = fopen(path, "w");
    if (!s_File) {
        fprintf(stderr, "miravel2: cannot record to %s (%s); the game goes on unrecorded\n", path,
                strerror(errno));
        return false;
    }
    s_Fd = fileno(s_File);
    s_RunFrames = 0;
    s_QuitAsked = s_PadNoted = false;
    char head[160];
    snprintf(head, sizeof head, "# miravel2 recording: replay with miravel2-headless --input FILE\nseed %u\n",
             unsigned(seed));
    WriteLine(head);
    // The header write itself can fail and close the file through Stop, so s_File is checked
    // again.
    if (s_File) CatchCrashes();
    return s_File != nullptr;
}

void RecordSaves() {
    if (!s_File) return;
    char folder[1100], err[512];
    snprintf(folder, sizeof folder, "%s.save", s_Path);
    if (!sys_CopySaveFolder(folder, err, sizeof err)) {
        fprintf(
            stderr,
            "miravel2: cannot keep the saves beside the recording (%s); its replay needs this Save folder\n",
            err);
        return;
    }
    const char* slash = strrchr(folder, '/');
    char line[1200];
    // Only the name after the last slash is written: for "/tmp/run.txt" the line is "saves
    // run.txt.save".
    snprintf(line, sizeof line, "saves %s\n", slash ? slash + 1 : folder);
    WriteLine(line);
}

void RecordAnswers(bool fullscreen, bool smooth) {
    char line[32];
    snprintf(line, sizeof line, "answers %c,%c\n", fullscreen ? 'y' : 'n', smooth ? 'y' : 'n');
    WriteLine(line);
}

void RecordFrame(const uint8_t keys[256], uint32_t padFlags, bool padPresent) {
    if (!s_File) return;
    if (padPresent && !s_PadNoted) {
        s_PadNoted = true;
        WriteLine("pad\n");
    }
    Run run{0, padFlags};
    // ESC is never read from the keyboard; RecordClose adds it only on the last frame.
    for (int i = 0; i < 12; i++)
        if (i != kEscIndex && (keys[kScriptKeys[i].vk] & 0x80)) run.keys |= 1u << i;
    // The s_RunFrames test makes the first frame after opening always start a new run.
    if (s_RunFrames && run.keys == s_Run.keys && run.pad == s_Run.pad) {
        s_RunFrames++;
        return;
    }
    // Writes nothing when s_RunFrames is 0, as on the first frame.
    WriteRun(s_RunFrames, s_Run);
    s_Run = run;
    s_RunFrames = 1;
    FormatKeys(s_Run, s_RunText, sizeof s_RunText);
}

void RecordQuit() {
    s_QuitAsked = true;
}

void RecordClose() {
    ReleaseCrashes();
    if (!s_File) return;
    if (s_QuitAsked && s_RunFrames) {
        // A pending run of 5 frames with no keys becomes "4 -" then "1 ESC"; a 1-frame run writes
        // only the ESC line.
        WriteRun(s_RunFrames - 1, s_Run);
        Run last = s_Run;
        last.keys |= 1u << kEscIndex;
        WriteRun(1, last);
    } else {
        WriteRun(s_RunFrames, s_Run);
    }
    s_RunFrames = 0;
    s_Fd = -1;
    if (s_File && fclose(s_File) != 0)
        fprintf(stderr, "miravel2: recording to %s stopped (%s)\n", s_Path, strerror(errno));
    s_File = nullptr;
}
