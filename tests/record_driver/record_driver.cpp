// The real game on SDL's backend, played by key events pushed into SDL's queue at fixed
// frames, as a person's keyboard would deliver them. It records the session and writes
// the state snapshot after its last frame, for the test that replays the recording.
//   miravel2-record-driver GAMEDIR RECORDING SNAPSHOT
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/app.h"
#include "app/main/state_snapshot.h"
#include "app/record.h"
#include "core/dice.h"
#include "core/shell.h"

namespace {

struct Press {
    uint32_t frame;  // pushed before this frame reads its input
    SDL_Scancode key;
    bool down;
};

// Continue slot 1 from the title, walk right and jump, slash at the foot soldiers that
// come (they hit back), then Escape.
const Press kSession[] = {
    {516, SDL_SCANCODE_LEFT, true},   {517, SDL_SCANCODE_LEFT, false},  {618, SDL_SCANCODE_X, true},
    {619, SDL_SCANCODE_X, false},     {625, SDL_SCANCODE_X, true},      {626, SDL_SCANCODE_X, false},
    {700, SDL_SCANCODE_RIGHT, true},  {765, SDL_SCANCODE_C, true},      {767, SDL_SCANCODE_C, false},
    {790, SDL_SCANCODE_RIGHT, false}, {958, SDL_SCANCODE_ESCAPE, true},
};
// From frame 790 Z is held for 4 frames of every 12, 14 times.
const uint32_t kSlashFrom = 790, kSlashes = 14;
const uint32_t kLastFrame = 958;  // Escape closes the window after this frame
// A seed other than the runner's default 1, under which the soldiers come and fight.
const uint32_t kSeed = 777;

const char* g_Snapshot = nullptr;

void Push(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&e);
}

void PushKeys(uint32_t frame) {
    for (const Press& p : kSession)
        if (p.frame == frame) Push(p.key, p.down);
    if (frame >= kSlashFrom && frame < kSlashFrom + 12 * kSlashes) {
        const uint32_t phase = (frame - kSlashFrom) % 12;
        if (phase == 0 || phase == 4) Push(SDL_SCANCODE_Z, phase == 0);
    }
}

void WriteSnapshot(uint32_t frame) {
    if (frame != kLastFrame) return;
    FILE* f = fopen(g_Snapshot, "w");
    if (!f) return;
    fprintf(f, "%s\n", StateSnapshotJson(frame).c_str());
    fclose(f);
}

}  // namespace

// The snapshot names a fatal box the headless backend kept; this backend shows its own.
bool headless_FatalShown() {
    return FatalShown();
}
std::string headless_FatalCaption() {
    return "";
}
std::string headless_FatalText() {
    return "";
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: miravel2-record-driver GAMEDIR RECORDING SNAPSHOT\n");
        return 2;
    }
    g_Snapshot = argv[3];
    SeedDice(kSeed);
    if (!RecordOpen(argv[2], kSeed)) return 1;
    SetStartAnswers(0, 0);
    SetFrameWatch(PushKeys, WriteSnapshot);
    GameMain(argv[1]);
    return FatalShown() ? 3 : 0;
}
