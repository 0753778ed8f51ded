/*
 * Places figures on their path and shows, hides or fades them together with their collider.
 * FadeFigure is built on SetFigureVisible, so picture and touch area change together.
 */
#include "General/Presenters/Map/MapFigures.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

namespace Vesperlock::inline General::inline Presenters {

float PlaceOnPath(const Engine::SplinePath* path, Engine::PositionUnits units, float position,
                  Engine::Transform& view) {
    if (path == nullptr) {
        return position;
    }
    // Corrected before the point is taken, so the view and the returned place agree.
    const float place = path->Standardize(position, units);
    view.SetPosition(path->PointAt(place, units));
    return place;
}

void SetFigureVisible(Engine::SpriteRenderer& view, bool isVisible) {
    view.SetEnabled(isVisible);
    if (auto* collider = view.Owner().FindComponent<Engine::Collider>()) {
        collider->SetEnabled(isVisible);
    }
}

Routine FadeFigure(Engine::SpriteRenderer& view, bool isVisible, float duration) {
    // A fade-out needs the picture enabled too, or there would be nothing to see; the collider
    // stays on until the fade ends.
    SetFigureVisible(view, true);
    // Starts from the opposite end, 0 for a fade-in and 1 for a fade-out, and replaces any tint
    // the picture had.
    view.SetColor(Engine::Color{}.WithAlpha(isVisible ? 0 : 1));
    co_await Tweens::Fade(view, isVisible ? 1 : 0, duration);
    SetFigureVisible(view, isVisible);
}

} // namespace Vesperlock::inline General::inline Presenters
