/*
 * Ties the tutorial overlay to the board: cells are found through registered tutorial points,
 * turned into interface positions and used as the centres of the mask's holes, which stay until a
 * swap is signalled.
 */
#include "Match3/Systems/Tutorials/Match3TutorialOverlay.h"

#include "Engine/Core/Transform.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Managers/CamerasManager.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"
#include "Match3/Signals/Match3Signals.h"

#include <fmt/format.h>

namespace Vesperlock::Match3::inline Systems::inline Tutorials {
namespace {

constexpr float HoleScale = 1.5F;

} // namespace

Vector3 CellOnOverlay(Vector2Int cell) {
    // The path must match the registered one exactly, column first: cell (3, 4) is looked up as
    // "Match3.Cell#3:4".
    const TutorialPointData& anchor =
        TutorialPointsCollection::Instance().GetTutorialPointByPath(fmt::format("Match3.Cell#{0}:{1}", cell.x, cell.y));
    return CamerasManager::Instance().ConvertFromSceneToUISpace(anchor.Transform->Position());
}

Routine GuideSwapOnOverlay(General::TutorialGuidance& guidance, Vector2Int first, Vector2Int second,
                           Vector3 bubblePosition, const std::string& term) {
    guidance.ShowMaskPoint(CellOnOverlay(first), HoleScale);
    guidance.ShowMaskPoint(CellOnOverlay(second), HoleScale);
    guidance.ShowBubble(bubblePosition, Engine::Localization::Translate(term));
    co_await WaitForSignal<Match3SwapSignal>();
    guidance.HideOverlay();
    // Callers show the next stage right after this returns, so the lock has to be over by then.
    co_await WaitWhileSessionLocked();
}

} // namespace Vesperlock::Match3::inline Systems::inline Tutorials
