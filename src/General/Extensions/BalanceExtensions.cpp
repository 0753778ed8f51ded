/*
 * Turns experience and progress into levels, shares of a level and an energy cap. Levels are found
 * by counting up against cumulative thresholds, which the progress functions share. Player
 * thresholds grow quadratically, location thresholds by Fibonacci steps.
 */
#include "General/Extensions/BalanceExtensions.h"

#include "Engine/Core/Math.h"

#include <cmath>

namespace Vesperlock::inline General::inline Extensions::BalanceExtensions {

namespace {

constexpr int64_t PlayerLevelMultiplier = 200;
constexpr int LocationLevelFibonacciOffset = 3;
constexpr int LastLocationLevel = 5;

int64_t ExperienceFor(int64_t level) {
    // Level 3 needs 200 * 3 * 4 / 2 = 1200. Near the largest int experience the product before
    // halving exceeds an int, hence the 64 bits.
    return PlayerLevelMultiplier * level * (level + 1) / 2;
}

int WinsToLeave(int level) {
    return Fibonacci(level + LocationLevelFibonacciOffset);
}

int64_t WinsToReach(int level) {
    int64_t wins = 0;
    for (int below = 0; below < level; ++below) {
        // Level 3 takes 3 + 5 + 8 = 16 wins.
        wins += WinsToLeave(below);
    }
    return wins;
}

} // namespace

int CalculatePlayerLevel(int experience) {
    int level = -1;
    while (ExperienceFor(level + 1) <= experience) {
        ++level;
    }
    return level;
}

float CalculatePlayerLevelProgress(int level, int experience) {
    if (level < 0) {
        return 0;
    }
    // At level 2 with 900 experience this is (900 - 600) / 600 = 0.5.
    return static_cast<float>(experience - ExperienceFor(level)) /
           static_cast<float>(PlayerLevelMultiplier * (level + 1));
}

int CalculateLocationLevel(int progress) {
    int level = 0;
    // The cap is tested first, so counting stops at level 5, reached with 50 wins.
    while (level < LastLocationLevel && WinsToReach(level + 1) <= progress) {
        ++level;
    }
    return level;
}

float CalculateLocationLevelProgress(int level, int progress) {
    return static_cast<float>(progress - WinsToReach(level)) / static_cast<float>(WinsToLeave(level));
}

int CalculateMaxEnergy(int level) {
    // Rounding happens in units of 5: level 1 gives about 13.78, rounded to 14, and so 70.
    return 5 * Engine::RoundToInt(std::pow(static_cast<float>(level) + 1, 0.2f) * 60 / 5);
}

int Fibonacci(int n) {
    const float exponent = static_cast<float>(n) + 1;
    // Binet's formula, with rounding to remove the float error: n = 3 gives (6.854 - 0.146) /
    // 2.236, or 3. The negative base works with pow because the exponent is whole.
    return Engine::RoundToInt((std::pow(1.618034f, exponent) - std::pow(-0.618034f, exponent)) / 2.236068f);
}

} // namespace Vesperlock::inline General::inline Extensions::BalanceExtensions
