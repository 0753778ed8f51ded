#include "General/Systems/Tutorials/FirstQuestCompleteTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"

#include <fmt/format.h>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

constexpr float ActorHoleScale = 1.3f;

} // namespace

void FirstQuestCompleteTutorialSystem::Describe(Engine::Schema<FirstQuestCompleteTutorialSystem>& schema) {
    schema.Base<QuestTutorialSystem>();
    schema.Term("message00Term", &FirstQuestCompleteTutorialSystem::_message00Term);
}

Routine FirstQuestCompleteTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    const QuestData& questData = QuestsCollection::Instance().Require(QuestId());
    guidance.LockInput(Hash());
    co_await Seconds(0.5f);
    guidance.UnlockInput(Hash());
    // The quest's own dialog opens as it is completed, over the actor. Handed in there, the quest needs no hole; the
    // hole shows once the dialog is closed with the quest still waiting, and goes as soon as it is handed in, so that
    // it never pauses the game for good.
    WaitForFreeScreen screen;
    while (screen.IsWaiting() && questData.State() == QuestState::Completed) {
        co_await NextFrame();
    }
    if (questData.State() != QuestState::Completed) {
        co_return;
    }

    const Vector3 actor = AnchorPosition(fmt::format("Map.Actor#{}", questData.ActorId()));
    guidance.ShowMaskPoint(actor, ActorHoleScale);
    guidance.ShowBubble(BubbleSpot(actor, ActorHoleScale), Engine::Localization::Translate(_message00Term));
    WaitForSignal<ActivateQuestSignal> actorTapped;
    while (actorTapped.IsWaiting() && questData.State() == QuestState::Completed) {
        co_await NextFrame();
    }

    guidance.HideOverlay();
    if (!actorTapped.IsWaiting()) {
        ReportStep("12_TapOnFirstQuestActor", 12);
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
