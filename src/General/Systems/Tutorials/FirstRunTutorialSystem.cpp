/*
 * Takes a new player from the first quest's offer to its building and on to the location behind
 * it. OnEnable decides whether the tutorial applies, and Instructions then runs as one coroutine
 * that reads the quest's state live and otherwise advances on signals. Content supplies the quest,
 * the building and the texts.
 */
#include "General/Systems/Tutorials/FirstRunTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

#include <fmt/format.h>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

/// The hole stands a little left of the building's anchor.
const Vector3 BuildingHoleOffset(-0.3f, 0, 0);
constexpr float BuildingHoleScale = 2;
constexpr float ExploreHoleScale = 2;

} // namespace

void FirstRunTutorialSystem::Describe(Engine::Schema<FirstRunTutorialSystem>& schema) {
    using Self = FirstRunTutorialSystem;
    schema.Id<QuestData>("questId", &Self::_questId);
    schema.Id<BuildingData>("buildingId", &Self::_buildingId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
}

void FirstRunTutorialSystem::OnEnable() {
    const QuestData& quest = QuestsCollection::Instance().Require(_questId);
    // Sessions 0 and 1 pass and session 2 doesn't; a quest that has left Intro is not introduced
    // again even in the first session.
    if (ProfilesCollection::Instance().GetActiveProfile().Session() <= 1 && quest.State() == QuestState::Intro) {
        // The coroutine keeps this reference across its pauses, so the quest must stay in its
        // collection for as long as the routine runs.
        StartRoutine(Instructions(quest));
    }
}

Routine FirstRunTutorialSystem::Instructions(const QuestData& questData) {
    TutorialGuidance guidance;
    // The first location may start playing in the very frame the screen comes free.
    WaitForSignal<LocationPlayingSignal> playing;
    co_await WaitForFreeScreen();
    // The listener was made before the screen wait, so a signal that came during that wait counts
    // here.
    co_await playing;
    SignalsManager::Instance().Send(ActivateQuestSignal{.QuestId = _questId});
    co_await WaitWhileSessionLocked();
    // Sending the signal only offers the quest; the state is polled because the player decides
    // when to accept.
    while (questData.State() != QuestState::Accepted) {
        co_await NextFrame();
    }

    ReportStep("01_AcceptFirstQuest", 1);
    guidance.LockInput(InputLockKey);
    co_await WaitForSignal<MoveSceneCameraSignal>();
    co_await WaitForFreeScreen();

    guidance.UnlockInput(InputLockKey);
    // Building 3 gives the anchor "Map.Building#3"; with that anchor at x = 5, the hole stands at
    // x = 4.7.
    const Vector3 hole = AnchorPosition(fmt::format("Map.Building#{}", _buildingId)) + BuildingHoleOffset;
    guidance.ShowMaskPoint(hole, BuildingHoleScale);
    // The bubble is placed from the same point and scale as the hole, so the two must be changed
    // together.
    guidance.ShowBubble(BubbleSpot(hole, BuildingHoleScale), Engine::Localization::Translate(_message01Term));
    co_await WaitForSignal<ShowLocationDialogSignal>();

    guidance.HideOverlay();
    ReportStep("02_TapOnFirstQuestBuilding", 2);
    co_await WaitWhileSessionLocked();
    PointAt(guidance, "UI.Location.Explore", ExploreHoleScale);
    co_await WaitForSignal<ChangeLocationSignal>();

    guidance.HideOverlay();
    ReportStep("03_GoToFirstQuestLocation", 3);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
