#pragma once

namespace Vesperlock::inline General::inline Extensions::BalanceExtensions {

/// Level L is reached at 100 * L * (L + 1) experience; a negative experience gives -1.
int CalculatePlayerLevel(int experience);
/// The share of the way from `level` to the next.
float CalculatePlayerLevelProgress(int level, int experience);

/// From 0 to 5; the levels take 3, 5, 8, 13 and 21 wins.
int CalculateLocationLevel(int progress);
/// The share of the way from `level` to the next. At the last level it grows past 1.
float CalculateLocationLevelProgress(int level, int progress);

/// 60 at level 0, rising in steps of 5.
int CalculateMaxEnergy(int level);

/// 1, 1, 2, 3, 5... from n = 0.
int Fibonacci(int n);

} // namespace Vesperlock::inline General::inline Extensions::BalanceExtensions
