#include "core/dice.h"

// The rolls follow the C library's own additive generator (r[i] = r[i-3] + r[i-31]), so a
// seed rolls the very numbers the game's scripted runs were made with.
namespace {
uint32_t s_Table[34];
int s_At = 0;
uint32_t s_Taken = 0;

void Fill(uint32_t seed) {
    int32_t r = static_cast<int32_t>(seed == 0 ? 1 : seed);
    s_Table[0] = static_cast<uint32_t>(r);
    for (int i = 1; i < 31; ++i) {
        // 16807 * r mod (2^31 - 1), without overflow (Schrage).
        const int32_t hi = r / 127773, lo = r % 127773;
        r = 16807 * lo - 2836 * hi;
        if (r < 0) r += 2147483647;
        s_Table[i] = static_cast<uint32_t>(r);
    }
    for (int i = 31; i < 34; ++i) s_Table[i] = s_Table[i - 31];
    s_At = 0;
}

// A ring of the last 34 values: index k holds r[n - 34 + k] relative to the next one.
uint32_t Upcoming() {
    return s_Table[(s_At + 34 - 31) % 34] + s_Table[(s_At + 34 - 3) % 34];
}

uint32_t Next() {
    const uint32_t v = Upcoming();
    s_Table[s_At] = v;
    s_At = (s_At + 1) % 34;
    return v;
}

struct Seeded {
    Seeded() { SeedDice(1); }
} s_Seeded;
}  // namespace

void SeedDice(uint32_t seed) {
    Fill(seed);
    for (int i = 34; i < 344; ++i) Next();
    s_Taken = 0;
}

uint32_t RollDice() {
    s_Taken++;
    return Next() >> 1;
}

uint32_t DiceRollsTaken() {
    return s_Taken;
}

uint32_t PeekDice() {
    return Upcoming() >> 1;
}
