#pragma once

#include "Engine/Animation/SplinePath.h"
#include "Engine/Core/Routine.h"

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

/// Shows the figure and fades its picture in from nothing, or fades it out and then hides it.
Routine FadeFigure(Engine::SpriteRenderer& view, bool isVisible, float duration);

} // namespace Vesperlock::inline General::inline Presenters
