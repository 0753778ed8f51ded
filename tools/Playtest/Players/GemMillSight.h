#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>

namespace Vesperlock::Engine {
class Random;
}

/// What a player sees on the gem board, and which swap they would make of it.
namespace Vesperlock::Playtest::GemMillSight {

struct Move {
    Vector2Int From;
    Vector2Int To;
};

/// The swap of two neighbours that serves the open goals best: lines of the colours still wanted, plates, chains and
/// rocks among what breaks, specials made and specials set off. Among equals the lower on the board, since what falls
/// in may match again. None when no swap makes a line or sets a special off.
std::optional<Move> ChooseMove(Engine::Random& random);

/// A swap that a person would see: with `goalChance`, where there is one, a swap that serves the open goals (any of
/// those that make or set off a special that a goal wants, where there are such, since they stand out, else any that
/// serves), and else any line of three. None when no swap makes a line.
std::optional<Move> ChooseSeenMove(Engine::Random& random, float goalChance);

/// The goals still open, as "Red 4, Plate 2".
std::string DescribeGoals();

} // namespace Vesperlock::Playtest::GemMillSight
