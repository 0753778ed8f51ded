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

/// The goals still open, as "Red 4, Plate 2".
std::string DescribeGoals();

} // namespace Vesperlock::Playtest::GemMillSight
