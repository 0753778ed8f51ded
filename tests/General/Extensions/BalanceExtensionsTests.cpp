/*
 * Pins the level curves for players and locations and the energy limit for each level. Every
 * threshold is tested from both sides, so an off-by-one shift shows.
 */
#include "General/Extensions/BalanceExtensions.h"

#include <gtest/gtest.h>

namespace Vesperlock::Tests {

namespace {

using namespace BalanceExtensions;

TEST(BalanceTest, LevelsBeginExactlyAtTheirThresholds) {
    for (const auto& [level, experience] : {std::pair{0, 0}, {1, 200}, {2, 600}, {5, 3000}, {10, 11'000}}) {
        EXPECT_EQ(CalculatePlayerLevel(experience - 1), level - 1);
        EXPECT_EQ(CalculatePlayerLevel(experience), level);
        EXPECT_EQ(CalculatePlayerLevelProgress(level, experience), 0);
    }
    for (const auto& [level, wins] : {std::pair{1, 3}, {2, 8}, {3, 16}, {4, 29}, {5, 50}}) {
        EXPECT_EQ(CalculateLocationLevel(wins - 1), level - 1);
        EXPECT_EQ(CalculateLocationLevel(wins), level);
        EXPECT_EQ(CalculateLocationLevelProgress(level, wins), 0);
    }
    // Level 3 begins at 1200, so 1000 is (1000 - 600) / 600 of the way.
    EXPECT_FLOAT_EQ(CalculatePlayerLevelProgress(2, 1000), 2.0f / 3);
    EXPECT_EQ(CalculateLocationLevel(1000), 5);
    // Level 5 is the last, and progress runs on past 1: (101 - 50) / 34 = 1.5.
    EXPECT_EQ(CalculateLocationLevelProgress(5, 101), 1.5f);
}

TEST(BalanceTest, MaximumEnergyRisesInStepsOfFive) {
    EXPECT_EQ(CalculateMaxEnergy(0), 60);
    int energy = 70;
    int level = 1;
    // Each entry is the last level with its limit: level 3 has 80, levels 4 and 5 have 85.
    for (const int lastOfStep : {1, 2, 3, 5, 7, 10, 13, 17, 22, 27, 34, 42, 51, 62, 74, 88, 105}) {
        for (; level <= lastOfStep; ++level) {
            EXPECT_EQ(CalculateMaxEnergy(level), energy) << level;
        }
        energy += 5;
    }
}

} // namespace

} // namespace Vesperlock::Tests
