#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

/// A target is a tutorial anchor, an object's path or the end of one, or "X,Y" in the pixels of a picture of the
/// screen, from its upper left corner. The results are screen points, from the lower left.
namespace Vesperlock::Playtest::Targets {

/// Where to put a finger on it. Of several objects with that name, the one that can be touched is meant.
/// Raises an error when it is missing, ambiguous, hidden, off screen or covered.
Vector2 TouchPoint(std::string_view target);

/// Its middle, covered or not: for where a drag ends.
Vector2 Place(std::string_view target);

} // namespace Vesperlock::Playtest::Targets
