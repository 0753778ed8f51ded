/*
 * Runs two lessons that shade the board and leave chosen cells showing through. Each listens for
 * the start of play, compares the configured location's progress with the one it is meant for, and
 * starts a routine. The routine owns the guidance and lends it to the shared swap helper, which
 * returns once the swap is made and the overlay has gone. The longer lesson goes through two swaps
 * and a closing bubble, the shorter one through a single swap.
 */
#include "Match3/Systems/Tutorials/Match3OverlayTutorialSystems.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"
#include "Match3/Systems/Tutorials/Match3TutorialOverlay.h"

namespace Vesperlock::Match3::inline Systems::inline Tutorials {
namespace {

constexpr float PauseAfterSwap = 1;

/// Over two neighbouring cells, the bubble's tail at the upper one's top edge: beside the board, where a fixed place
/// would put it, the tail points at neither.
Vector3 AboveCells(Vector2Int first, Vector2Int second) {
    const Vector3 a = CellOnOverlay(first);
    const Vector3 b = CellOnOverlay(second);
    // Half the distance between neighbouring centres is half a cell, which lifts the point from
    // the upper centre to its top edge. Centres at (100, 200) and (180, 200) give (140, 240);
    // centres at (100, 200) and (100, 280) give (100, 320).
    return {(a.x + b.x) * 0.5f, glm::max(a.y, b.y) + glm::distance(a, b) * 0.5f, 0};
}

// An exact match, not a minimum: a lesson meant for progress 1 stays away at 0 and again from 2
// on.
bool HasProgress(int locationId, int progress) {
    return LocationsCollection::Instance().GetLocationById(locationId).Progress() == progress;
}

} // namespace

void bMatch3CombinationsBasicsTutorialSystem::Describe(
    Engine::Schema<bMatch3CombinationsBasicsTutorialSystem>& schema) {
    using Self = bMatch3CombinationsBasicsTutorialSystem;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Field("firstCellGridPosition", &Self::_firstCellGridPosition);
    schema.Field("secondCellGridPosition", &Self::_secondCellGridPosition);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
    schema.Term("message02Term", &Self::_message02Term);
}

void bMatch3CombinationsBasicsTutorialSystem::OnEnable() {
    SignalsManager::Instance()
        .AddListener<LocationPlayingSignal, &bMatch3CombinationsBasicsTutorialSystem::OnLocationPlaying>(this);
}

void bMatch3CombinationsBasicsTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void bMatch3CombinationsBasicsTutorialSystem::OnLocationPlaying() {
    if (HasProgress(_locationId, 1)) {
        StartRoutine(Instructions());
    }
}

Routine bMatch3CombinationsBasicsTutorialSystem::Instructions() {
    // One guidance serves all the stages. It is passed by reference into awaited routines, so it
    // has to live in this one until the last of them has ended.
    General::TutorialGuidance guidance;
    co_await WaitWhileSessionLocked();
    // Measured after the session lock has lifted and used for both swaps, because they take place
    // on the same two cells.
    const Vector3 bubble = AboveCells(_firstCellGridPosition, _secondCellGridPosition);
    co_await GuideSwapOnOverlay(guidance, _firstCellGridPosition, _secondCellGridPosition, bubble, _message00Term);
    co_await Seconds(PauseAfterSwap);
    co_await GuideSwapOnOverlay(guidance, _firstCellGridPosition, _secondCellGridPosition, bubble, _message01Term);
    co_await Seconds(PauseAfterSwap);
    // The shade without a hole: any tap on it goes on.
    guidance.ShowMaskPoint({0, 0, 0}, 0);
    guidance.ShowBubble({0, 0, 0}, Engine::Localization::Translate(_message02Term));
    // Unlike the stages before it, this one ends on a tap and not on a swap, and it hides the
    // overlay itself because the swap helper is not involved.
    co_await WaitForSignal<TutorialTapOnBlockSignal>();
    guidance.HideOverlay();
}

void Match3MinimalTutorialSystem::Describe(Engine::Schema<Match3MinimalTutorialSystem>& schema) {
    using Self = Match3MinimalTutorialSystem;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Field("firstCellGridPosition", &Self::_firstCellGridPosition);
    schema.Field("secondCellGridPosition", &Self::_secondCellGridPosition);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Field("messagePosition", &Self::_messagePosition);
    // Zero is allowed and stands for a location without progress; a negative value is refused.
    schema.Field("requiredProgress", &Self::_requiredProgress).AtLeast(0);
}

void Match3MinimalTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<LocationPlayingSignal, &Match3MinimalTutorialSystem::OnLocationPlaying>(
        this);
}

void Match3MinimalTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void Match3MinimalTutorialSystem::OnLocationPlaying() {
    if (HasProgress(_locationId, _requiredProgress)) {
        StartRoutine(Instructions());
    }
}

Routine Match3MinimalTutorialSystem::Instructions() {
    General::TutorialGuidance guidance;
    co_await WaitWhileSessionLocked();
    // The bubble's place comes from the content here and is not worked out from the cells, so
    // moving the cells means setting it again.
    co_await GuideSwapOnOverlay(guidance, _firstCellGridPosition, _secondCellGridPosition,
                                {_messagePosition.x, _messagePosition.y, 0}, _message00Term);
}

} // namespace Vesperlock::Match3::inline Systems::inline Tutorials
