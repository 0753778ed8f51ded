/*
 * Runs two scripted lessons as routines, each started on enable only if the progress fits and each
 * held back until LocationPlayingSignal. The first hands out items, shows a monologue and then
 * leads the player to three objects in turn, reporting each step by name and number. The second
 * shows a single monologue. Their state lives in the routines, so the order of the waits is the
 * order of the lesson.
 */
#include "HiddenObjects/Systems/Tutorials/HiddenObjectsBasicsTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "General/Data/ActorData.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "HiddenObjects/Signals/HiddenObjectSignals.h"

#include <utility>

namespace Vesperlock::HiddenObjects::inline Systems::inline Tutorials {
namespace {

constexpr float PauseBetweenObjects = 2;

} // namespace

void HiddenObjectsBasicsTutorialSystem::Describe(Engine::Schema<HiddenObjectsBasicsTutorialSystem>& schema) {
    using Self = HiddenObjectsBasicsTutorialSystem;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Id<ActorData>("actorId", &Self::_actorId);
    schema.Id<ItemData>("dropItemsId", &Self::_dropItemsId);
    schema.Field("firstObjectArrow", &Self::_firstObjectArrow);
    schema.Field("secondObjectArrow", &Self::_secondObjectArrow);
    schema.Field("thirdObjectArrow", &Self::_thirdObjectArrow);
    schema.Id<BoosterData>("lensBoosterId", &Self::_lensBoosterId).Optional();
    schema.Id<BoosterData>("bombBoosterId", &Self::_bombBoosterId).Optional();
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term).Optional();
    schema.Term("message02Term", &Self::_message02Term).Optional();
    schema.Term("message03Term", &Self::_message03Term).Optional();
    schema.Term("message04Term", &Self::_message04Term).Optional();
    schema.Term("message05Term", &Self::_message05Term).Optional();
}

void HiddenObjectsBasicsTutorialSystem::OnEnable() {
    // Asks about the configured location and not the active one, and only a location without
    // progress gets the lesson.
    if (LocationsCollection::Instance().GetLocationById(_locationId).Progress() <= 0) {
        StartRoutine(Instructions());
    }
}

Routine HiddenObjectsBasicsTutorialSystem::Instructions() {
    co_await WaitForSignal<LocationPlayingSignal>();
    // One of each is granted; an id listed twice is granted twice, and an empty list grants
    // nothing.
    for (const int itemId : _dropItemsId) {
        DropCollection::Instance().Grant(itemId, 1, "Tutorial library key dropped");
    }
    SignalsManager::Instance().Send(
        ShowMonologueDialogSignal{.MessageTranslationTerm = _message00Term, .ActorId = _actorId});
    // The arrows must wait until the monologue is out of the way, and the first step is reported
    // only then.
    co_await WaitForFreeScreen();
    General::ReportStep("01_MessageClosed", 1);

    co_await PointAt(_firstObjectArrow, "02_FirstObjectFound", 2);
    // Nothing listens for pickups during this pause, so an object taken in these 2 seconds does
    // not count towards the next step.
    co_await Seconds(PauseBetweenObjects);
    co_await PointAt(_secondObjectArrow, "03_SecondObjectFound", 3);
    co_await Seconds(PauseBetweenObjects);
    co_await PointAt(_thirdObjectArrow, "04_ThirdObjectFound", 4);
}

// The handle and the step's name are taken by value, so they stay in the routine's own frame
// across the wait.
Routine HiddenObjectsBasicsTutorialSystem::PointAt(Engine::Handle<Engine::SceneObject> arrow, std::string step,
                                                   int index) {
    General::TutorialGuidance guidance;
    guidance.ShowArrow(*arrow);
    const Vector3 position = arrow->Transform().Position();
    // The camera is sent to the object, since it may lie outside the part of the room now on the
    // screen. Only x and y are passed on; the depth is dropped.
    SignalsManager::Instance().Send(MoveSceneCameraSignal{.Position = Vector2(position), .ToPosition = true});
    // The first pickup asked for ends the step, whichever object it names.
    co_await WaitForSignal<PickupHiddenObjectSignal>();
    // Reported while the arrow still shows; the guidance takes it away as it ends.
    General::ReportStep(std::move(step), index);
}

void HiddenObjectsTimerTutorialSystem::Describe(Engine::Schema<HiddenObjectsTimerTutorialSystem>& schema) {
    schema.Id<ActorData>("actorId", &HiddenObjectsTimerTutorialSystem::_actorId);
    schema.Term("message00Term", &HiddenObjectsTimerTutorialSystem::_message00Term);
}

void HiddenObjectsTimerTutorialSystem::OnEnable() {
    // Goes by the active location, whichever it is, and needs a progress of exactly 1: at 0 or 2
    // nothing starts. An active location must therefore be set before this system is enabled.
    if (LocationsCollection::Instance().RequireActiveLocation().Progress() == 1) {
        StartRoutine(Instructions());
    }
}

Routine HiddenObjectsTimerTutorialSystem::Instructions() {
    // The routine starts on enable, but the monologue has to wait until play begins.
    co_await WaitForSignal<LocationPlayingSignal>();
    SignalsManager::Instance().Send(
        ShowMonologueDialogSignal{.MessageTranslationTerm = _message00Term, .ActorId = _actorId});
}

} // namespace Vesperlock::HiddenObjects::inline Systems::inline Tutorials
