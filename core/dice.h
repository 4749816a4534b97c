// The game's dice: a generator of its own. The C library's rand() is shared with whatever
// else runs in the process (the synthesizer seeds its dither from it on a worker thread),
// so rolls drawn from it could shift with the timing of that thread; these cannot.
#pragma once
#include <cstdint>

// Restarts the rolls (a run seeded alike rolls alike).
void SeedDice(uint32_t seed);
// The next roll, 0 to 2^31 - 1.
uint32_t RollDice();
// For state snapshots: the rolls taken since the last seeding, and the next roll (not taken).
uint32_t DiceRollsTaken();
uint32_t PeekDice();
