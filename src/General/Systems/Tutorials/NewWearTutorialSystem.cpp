/*
 * Leads the player through three steps, each pointing at an anchor and then waiting for the signal
 * that tells it was done. OnItemStateChanged starts the run, and Instructions keeps its
 * TutorialGuidance as a local, so a hole still open goes away with the routine. A step is reported
 * only after its signal has come, as 28, 29 and 30.
 */
#include "General/Systems/Tutorials/NewWearTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

#include <fmt/format.h>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

constexpr std::string_view AvatarButtonPath = "UI.Buttons.Customization";
constexpr float AvatarButtonHoleScale = 2.5f;
constexpr float WardrobeHoleScale = 1.5f;

} // namespace

void NewWearTutorialSystem::Describe(Engine::Schema<NewWearTutorialSystem>& schema) {
    using Self = NewWearTutorialSystem;
    schema.Id<ItemData>("itemId", &Self::_itemId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
    schema.Term("message02Term", &Self::_message02Term);
    schema.Term("message03Term", &Self::_message03Term);
}

void NewWearTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&NewWearTutorialSystem::OnItemStateChanged>(this);
}

void NewWearTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&NewWearTutorialSystem::OnItemStateChanged>(this);
}

void NewWearTutorialSystem::OnItemStateChanged(const ItemStateChangedSignal& signal) {
    // The signal gives only the id; the count is read from the collection. Dropping from 2 to 1
    // therefore starts a run just as gaining the first one does.
    if (signal.ItemId == _itemId && ItemsCollection::Instance().Require(_itemId).Count() == 1) {
        StartRoutine(Instructions());
    }
}

Routine NewWearTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    co_await NextFrame();
    PointAt(guidance, AvatarButtonPath, AvatarButtonHoleScale, _message00Term);
    co_await WaitForSignal<ShowCustomizationDialogSignal>();

    ReportStep("28_CustomizationPopupShown", 28);
    guidance.HideOverlay();
    // PointAt reads the anchor's position once and the hole does not follow it, so a running
    // animation has to finish first.
    co_await WaitWhileSessionLocked();
    PointAt(guidance, "UI.Dialog.Customization.CategoryHats", WardrobeHoleScale, _message02Term);
    co_await WaitForSignal<CustomizationDialogFilteredSignal>();

    ReportStep("29_CustomizationCategoryChanged", 29);
    guidance.HideOverlay();
    co_await WaitWhileSessionLocked();
    // A player who picked another category, or closed the wardrobe, is shown the hat once it is in sight again.
    const std::string wear = fmt::format("UI.Dialog.Customization.Wear#{}", _itemId);
    // For item 12 the path ends in "Wear#12". PointAt fails on a path that no view has registered,
    // so it must come after this wait.
    co_await WaitForAnchor(wear);
    PointAt(guidance, wear, WardrobeHoleScale, _message03Term);
    co_await WaitForSignal<ProfileModifiedSignal>();

    ReportStep("30_CustomizationNewWearUsed", 30);
    guidance.HideOverlay();
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
