/*
 * Reacts to gaining a certain item while a certain building is still destroyed, and guides the
 * player through the repair to the next quest. A listener filters item changes and starts
 * Instructions, whose handle in _run keeps a second copy from running beside it. The building's
 * state is read again after the long waits, because the player can change it or turn away in the
 * meantime.
 */
#include "General/Systems/Tutorials/New/RepairLibraryTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "General/Data/ActorData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/Systems/Tutorials/TutorialWaits.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {
namespace {

constexpr std::string_view LibraryPath = "/Buildings/Library/Destroyed";
constexpr std::string_view ConservatoryPath = "/Buildings/Conservatory/Destroyed";
constexpr std::string_view QuestEntryPath = "Screen/Container/QuestsPanel/Wrapper/Content/Quest.GuardLamp.LampWick";

} // namespace

void RepairLibraryTutorialSystem::Describe(Engine::Schema<RepairLibraryTutorialSystem>& schema) {
    using Self = RepairLibraryTutorialSystem;
    schema.Id<BuildingData>("buildingId", &Self::_buildingId);
    schema.Id<ItemData>("itemId", &Self::_itemId);
    schema.Id<ActorData>("actorId", &Self::_actorId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Field("libraryArrow", &Self::_libraryArrow);
}

void RepairLibraryTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&RepairLibraryTutorialSystem::OnItemStateChanged>(this);
}

// Mirrors OnEnable, so a disabled system starts no new run and enabling it again doesn't register
// the listener twice.
void RepairLibraryTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&RepairLibraryTutorialSystem::OnItemStateChanged>(this);
}

void RepairLibraryTutorialSystem::OnItemStateChanged(const ItemStateChangedSignal& signal) {
    if (signal.ItemId != _itemId) {
        return;
    }
    // The state and count are taken from the collections, as the signal is used only to tell which
    // item changed.
    const bool isDestroyed = BuildingsCollection::Instance().Require(_buildingId).State() == BuildingState::Destroyed;
    // The key's count changes more than once on its way in; Granny tells of the library once.
    if (isDestroyed && ItemsCollection::Instance().Require(_itemId).Count() > 0 && !_run.IsRunning()) {
        _run = StartRoutine(Instructions());
    }
}

Routine RepairLibraryTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    co_await WaitForQuietScreen();
    SignalsManager::Instance().Send(
        ShowMonologueDialogSignal{.MessageTranslationTerm = _message00Term, .ActorId = _actorId});
    co_await WaitForFreeScreen();

    ReportStep("08_MessageClosed", 8);
    // The library may have been repaired meanwhile, by the hint of the quest that needs it.
    if (BuildingsCollection::Instance().Require(_buildingId).State() != BuildingState::Destroyed) {
        co_return;
    }
    const Vector3 library = FindSceneObject(LibraryPath).Transform().Position();
    // The camera goes to the building first, so that the arrow shown next is in view.
    SignalsManager::Instance().Send(MoveSceneCameraSignal{.Position = Vector2(library), .ToPosition = true});
    guidance.ShowArrow(*_libraryArrow);
    co_await WaitForSignal<ShowRepairBuildingDialogSignal>();

    ReportStep("09_RepairDialogShown", 9);
    guidance.HideArrow(*_libraryArrow);
    // The screen comes free whether the player repaired the building or just closed the dialog,
    // which is why the state is checked again below.
    co_await WaitForFreeScreen();

    ReportStep("10_LibraryRepaired", 10);
    co_await Seconds(2);
    // A player who closed the repair dialog has no librarian's quest to be shown; the key still opens the library.
    if (BuildingsCollection::Instance().Require(_buildingId).State() == BuildingState::Destroyed) {
        co_return;
    }

    // The arrow lies deeper inside the quest entry, so its path below the entry is given.
    Engine::SceneObject& questArrow = ArrowOf(FindSceneObject(QuestEntryPath), "Wrapper/Arrow");
    guidance.ShowArrow(questArrow);
    auto& conservatory = FindSceneObject(ConservatoryPath).GetComponent<Engine::Collider>();
    // With its collider off, the conservatory can't take a tap while the arrow points at the quest
    // entry. It is switched on again as soon as a monologue shows.
    guidance.SwitchOff(conservatory);
    co_await WaitForSignal<ShowMonologueDialogSignal>();

    guidance.SwitchOn(conservatory);
    guidance.HideArrow(questArrow);
    co_await WaitForSignal<ShowQuestDialogSignal>();
    co_await WaitForFreeScreen();

    ReportStep("11_NextQuestAccepted", 11);
    // From here no hint is given; the routine stays alive just to report that the player has
    // opened a location.
    co_await WaitForSignal<ShowLocationDialogSignal>();
    ReportStep("12_LocationDialogShown", 12);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
