/*
 * Explains energy in two messages, the first beside the energy block and the second beside the
 * inventory button. Instructions runs them in order and ends when the inventory dialog is shown. A
 * flag in the run state, shared by all instances, lets a single start through.
 */
#include "General/Systems/Tutorials/New/LowEnergyTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RunState.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/Systems/Tutorials/TutorialWaits.h"
#include "General/WaitInstructions/WaitForSignal.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {
namespace {

constexpr std::string_view EnergyPath = "Screen/Container/Buttons Panel/EnergyBlock";
constexpr std::string_view InventoryPath = "Screen/Container/Buttons Panel/InventoryButton";
constexpr float MessagePause = 0.5f;

/// Set by the first run in the program's run, and never cleared.
struct Started {
    bool Value = false;
};

} // namespace

void LowEnergyTutorialSystem::Describe(Engine::Schema<LowEnergyTutorialSystem>& schema) {
    using Self = LowEnergyTutorialSystem;
    schema.Base<QuestTutorialSystem>();
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
    schema.Term("titleTerm", &Self::_titleTerm);
}

Routine LowEnergyTutorialSystem::Instructions() {
    // The exchange reads and sets the flag in one step: the first start gets false and goes on,
    // later ones get true and leave. It is set before the first wait, so a second start during
    // that wait is turned away as well.
    if (std::exchange(Engine::RunState<Started>().Value, true)) {
        co_return;
    }
    TutorialGuidance guidance;
    co_await WaitForQuietScreen();

    Engine::SceneObject& energyArrow = ArrowOf(FindSceneObject(EnergyPath));
    guidance.ShowMessagePopup({.MessageTranslationKey = _message00Term,
                               .TitleTranslationKey = _titleTerm,
                               .Pivot = {0.5f, 0.5f},
                               .ShowContinueButton = true,
                               .LockInput = true});
    guidance.ShowArrow(energyArrow);
    co_await WaitForSignal<HideMessagePopupSignal>();

    // Input is held over the short gap between the two messages, when no popup is there to lock
    // it.
    guidance.Lock(Hash());
    ReportStep("24_LowEnergyMessageClosed", 24);
    guidance.HideArrow(energyArrow);
    co_await Seconds(MessagePause);

    guidance.Unlock(Hash());
    Engine::SceneObject& inventoryArrow = ArrowOf(FindSceneObject(InventoryPath));
    guidance.ShowArrow(inventoryArrow);
    // This message has no continue button and leaves input free, because the player must reach the
    // inventory button behind it. That is why the routine hides the popup itself at the end.
    guidance.ShowMessagePopup({.MessageTranslationKey = _message01Term,
                               .TitleTranslationKey = _titleTerm,
                               .Pivot = {0.5f, 0.5f},
                               .ShowContinueButton = false,
                               .LockInput = false});
    co_await WaitForSignal<ShowInventoryDialogSignal>();

    ReportStep("25_InventoryDialogShown", 25);
    guidance.HideArrow(inventoryArrow);
    guidance.HideMessagePopup();
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
