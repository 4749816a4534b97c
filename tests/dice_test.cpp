// The game's dice repeat with their seed and are not moved by anyone else's use of the C
// library's rand() (the synthesizer's worker thread draws on it at its own times).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/dice.h"

namespace {

std::vector<uint32_t> Rolls(uint32_t seed, bool otherRandUse) {
    SeedDice(seed);
    std::vector<uint32_t> rolls;
    for (int i = 0; i < 64; ++i) {
        if (otherRandUse) std::rand();
        rolls.push_back(RollDice());
    }
    return rolls;
}

TEST(Dice, ASeedRollsAlikeWhateverElseDrawsOnRand) {
    const std::vector<uint32_t> a = Rolls(1, false);
    EXPECT_EQ(a, Rolls(1, true));
    EXPECT_NE(a, Rolls(2, false));
    bool varied = false;
    for (uint32_t r : a) {
        EXPECT_LE(r, 2147483647u);
        varied |= r != a[0];
    }
    EXPECT_TRUE(varied);
    // The C library's own sequence for the seed, which the scripted runs were made with.
    std::srand(5);
    SeedDice(5);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(RollDice(), uint32_t(std::rand())) << i;
}

}  // namespace
