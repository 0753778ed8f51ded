/*
 * Shows the player the way to the avatar dialog and its two switch buttons after a quest has
 * closed. Instructions first lets the screen and the pending drops clear, then alternates between
 * pointing at something and waiting for the signal that the player has acted on it.
 */
#include "General/Systems/Tutorials/CustomizationTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

constexpr std::string_view AvatarButtonPath = "UI.Buttons.Customization";
constexpr float AvatarButtonHoleScale = 2.5f;
constexpr float SwitchHoleScale = 2;

} // namespace

void CustomizationTutorialSystem::Describe(Engine::Schema<CustomizationTutorialSystem>& schema) {
    using Self = CustomizationTutorialSystem;
    schema.Base<QuestTutorialSystem>();
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
}

Routine CustomizationTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    // The input is held only for the last pause, never while waiting for the screen or the reward: a dialog that
    // opens meanwhile, such as a new level's, must still take touches.
    co_await WaitForFreeScreen();
    // The collection is asked again in each frame until it is empty; with no records at the start,
    // the loop passes without losing a frame.
    while (DropCollection::Instance().RecordsCount() > 0) {
        co_await NextFrame();
    }
    guidance.LockInput(Hash());
    co_await Seconds(0.5f);

    guidance.UnlockInput(Hash());
    PointAt(guidance, AvatarButtonPath, AvatarButtonHoleScale, _message00Term);
    co_await WaitForSignal<ShowCustomizationDialogSignal>();

    ReportStep("13_TapOnAvatar", 13);
    guidance.HideOverlay();
    co_await WaitWhileSessionLocked();
    PointAt(guidance, "UI.Dialog.Customization.SwitchAvatarRight", SwitchHoleScale, _message01Term);
    // Either button changes the avatar, so both are pointed at, but the text goes with the first
    // alone.
    PointAt(guidance, "UI.Dialog.Customization.SwitchAvatarLeft", SwitchHoleScale);
    // Reacts to the profile's change, not to a tap on one of the buttons, so it doesn't matter
    // which was used.
    co_await WaitForSignal<ProfileModifiedSignal>();

    guidance.HideOverlay();
    ReportStep("14_AvatarHasBeenChanged", 14);
    co_await WaitWhileSessionLocked();
    co_await WaitForFreeScreen();
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
