/*
 * Turns an anchor's path into a place on the interface and puts the tutorial overlay there.
 * PointAt looks the position up once and uses it for both the hole and the bubble, so the anchor
 * must be registered and at rest by then; WaitForAnchor covers the first of these.
 */
#include "General/Systems/Tutorials/TutorialAnchors.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Tutorials/TutorialMessagePopupPresenter.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

/// The clear part of a hole of scale 1, in the interface camera's world.
constexpr float HoleRadius = 0.9f;

} // namespace

Vector3 AnchorPosition(std::string_view path) {
    const Engine::Transform& anchor = *TutorialPointsCollection::Instance().GetTutorialPointByPath(path).Transform;
    // An interface element is aimed at in its middle, wherever its pivot lies.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&anchor);
    const Vector3 position = rect != nullptr ? rect->ToWorld(Vector3(rect->Rect().Center(), 0)) : anchor.Position();
    // The interface camera draws the overlay, so a scene position has to be converted before it
    // can be compared with one.
    return path.starts_with("Map.") ? CamerasManager::Instance().ConvertFromSceneToUISpace(position) : position;
}

Vector3 BubbleSpot(Vector3 hole, float scale) {
    // At scale 1.5 the edge lies 0.9 * 1.5 = 1.35 from the middle: a hole at y = 2 gets its bubble
    // at 3.35, or at 0.65 when it does not fit above.
    const Vector3 edge(0, HoleRadius * scale, 0);
    return TutorialMessagePopupPresenter::FitsAbove(hole + edge) ? hole + edge : hole - edge;
}

void PointAt(TutorialGuidance& guidance, std::string_view path, float scale, std::string_view term) {
    const Vector3 hole = AnchorPosition(path);
    guidance.ShowMaskPoint(hole, scale);
    if (!term.empty()) {
        guidance.ShowBubble(BubbleSpot(hole, scale), Engine::Localization::Translate(term));
    }
}

Engine::WaitWhile<std::function<bool()>> WaitForAnchor(std::string path) {
    // The lambda owns the path, because the wait outlives this call.
    return Engine::WaitWhile<std::function<bool()>>(
        [path = std::move(path)] { return TutorialPointsCollection::Instance().FindTutorialPoint(path) == nullptr; });
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
