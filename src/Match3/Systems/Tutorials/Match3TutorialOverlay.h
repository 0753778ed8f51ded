#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

#include <string>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
class TutorialGuidance;
}

namespace Vesperlock::Match3::inline Systems::inline Tutorials {

/// Where a board's cell is seen in the interface, read from the anchor its view registers.
Vector3 CellOnOverlay(Vector2Int cell);

/// Opens holes in the shade over two cells, shows a bubble with a term's text, and waits for a swap; then hides them
/// and waits for the hide to finish.
Routine GuideSwapOnOverlay(General::TutorialGuidance& guidance, Vector2Int first, Vector2Int second,
                           Vector3 bubblePosition, const std::string& term);

} // namespace Vesperlock::Match3::inline Systems::inline Tutorials
