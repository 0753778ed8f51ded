#pragma once

#include "Engine/Animation/SplinePath.h"

namespace Vesperlock::Engine {
class SpriteRenderer;
}

// What the figures that walk the town, actors and monsters, have in common.
namespace Vesperlock::inline General::inline Presenters {

/// Puts the view at a place along the path, wrapped on a closed path and clamped on an open one, and returns that
/// place. Without a path nothing moves and the place stays as it was.
float PlaceOnPath(const Engine::SplinePath* path, Engine::PositionUnits units, float position, Engine::Transform& view);

/// Shows or hides the figure's picture. A hidden figure takes no touch, so the collider beside the picture follows it.
void SetFigureVisible(Engine::SpriteRenderer& view, bool isVisible);

} // namespace Vesperlock::inline General::inline Presenters
