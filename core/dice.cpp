#include "core/dice.h"

namespace {
uint32_t s_DiceState = 1;
}

void SeedDice(uint32_t seed) {
    s_DiceState = seed;
}

uint32_t RollDice() {
    s_DiceState = s_DiceState * 1103515245u + 12345u;
    return (s_DiceState >> 16) & 0x7fffu;
}
