/*
 * Guides the player through the collections button to the combine button of one configured
 * collection. Instructions runs as one coroutine in which a hint stays up until the matching
 * signal comes, after which the overlay is hidden and the step reported.
 */
#include "General/Systems/Tutorials/CombineCollectionTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/CollectionData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

#include <fmt/format.h>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

constexpr float ButtonHoleScale = 2;
constexpr float CombineHoleScale = 1.3f;

} // namespace

void CombineCollectionTutorialSystem::Describe(Engine::Schema<CombineCollectionTutorialSystem>& schema) {
    using Self = CombineCollectionTutorialSystem;
    schema.Base<QuestTutorialSystem>();
    schema.Id<CollectionData>("collectionId", &Self::_collectionId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
}

Routine CombineCollectionTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    // The input is held only for the pause, never while waiting for the screen: a dialog that opens meanwhile must
    // still take touches.
    guidance.LockInput(Hash());
    // The lock and its release sit on both sides of this one second and share a key, so nothing of
    // unknown length may be put between them.
    co_await Seconds(1);
    guidance.UnlockInput(Hash());
    co_await WaitForFreeScreen();

    PointAt(guidance, "UI.Buttons.Collections", ButtonHoleScale, _message00Term);
    co_await WaitForSignal<ShowCollectionsDialogSignal>();

    guidance.HideOverlay();
    ReportStep("26_CollectionsPopupShown", 26);
    co_await WaitWhileSessionLocked();
    // Gives the opened dialog half a second before its button is pointed at; touches stay free
    // here, unlike in the opening pause.
    co_await Seconds(0.5f);
    // A collection id of 7 gives the anchor "UI.Collections.Combine#7".
    PointAt(guidance, fmt::format("UI.Collections.Combine#{}", _collectionId), CombineHoleScale, _message01Term);
    co_await WaitForSignal<CombineCollectionSignal>();

    guidance.HideOverlay();
    ReportStep("27_CollectionsFirstCombined", 27);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
