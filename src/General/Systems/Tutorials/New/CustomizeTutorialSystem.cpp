/*
 * Points an arrow at the avatar block while a centred message explains it, and clears the arrow
 * once the message is closed.
 */
#include "General/Systems/Tutorials/New/CustomizeTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {
namespace {

constexpr std::string_view AvatarPath = "Screen/Container/TopPanel/AvatarBlock";

} // namespace

void CustomizeTutorialSystem::Describe(Engine::Schema<CustomizeTutorialSystem>& schema) {
    using Self = CustomizeTutorialSystem;
    schema.Base<QuestTutorialSystem>();
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("titleTerm", &Self::_titleTerm);
}

Routine CustomizeTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    co_await WaitForFreeScreen();
    // Looked up after the screen is free, and kept as a reference because the same arrow has to be
    // hidden at the end.
    Engine::SceneObject& arrow = ArrowOf(FindSceneObject(AvatarPath));
    guidance.ShowArrow(arrow);
    guidance.ShowMessagePopup({.MessageTranslationKey = _message00Term,
                               .TitleTranslationKey = _titleTerm,
                               .Pivot = {0.5f, 0.5f},
                               .ShowContinueButton = true,
                               .LockInput = true});
    // The popup has its own continue button, so its closing is what ends the step and the routine
    // has just the arrow left to remove.
    co_await WaitForSignal<HideMessagePopupSignal>();
    ReportStep("36_AvatarMessageClosed", 36);
    guidance.HideArrow(arrow);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
