/*
 * Turns four kinds of quest goal into a line of text and a guided tour on screen. A description
 * looks up the record behind the stored id and puts its translated name into a localised sentence.
 * Executing a hint only queues steps in the shared ActionsManager: wait for a free screen, draw
 * attention to the target, pause, then ask for the dialog. Three of the hints share the camera
 * route in GuideTo, while the collection hint queues a shorter one of its own.
 */
#include "General/Data/Hints/QuestHints.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Managers/ActionsManager.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/Delay.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

namespace Vesperlock::inline General::inline Data::inline Hints {
namespace {

namespace Localization = Engine::Localization;

// Lower than DialogDelay: at 0.7 against 0.8, and counted in the same unit, the highlight has run
// its time before the dialog is asked for.
constexpr float HighlightDuration = 0.7f;
constexpr float DialogDelay = 0.8f;

/// Puts the target's name into the text, and nothing in place of any other parameter.
std::string WithName(std::string_view text, const std::string& parameter, std::string_view nameTerm) {
    // The name arrives as a translation term and is translated here, so callers pass a record's
    // Name() as it is.
    Engine::TextParameters parameters{{parameter, Localization::Translate(nameTerm)}};
    for (const std::string& other : Engine::ParameterNames(text)) {
        // An existing key is left alone by try_emplace, so the name set above survives and each
        // other parameter gets an empty string. With "MonsterName" given and a text that also uses
        // "Count", "Count" becomes empty.
        parameters.try_emplace(other);
    }
    return Localization::ApplyParameters(text, parameters);
}

// Turns a lookup that may give null into a reference, so callers can chain on the result. A
// missing building 7 ends in the error "Could not find building with id 7".
template <class Record>
const Record& Existing(const Record* record, std::string_view kind, int id) {
    if (record == nullptr) {
        throw Engine::Error("Could not find {} with id {}", kind, id);
    }
    return *record;
}

const BuildingData& Building(int id) {
    return Existing(BuildingsCollection::Instance().GetBuildingById(id), "building", id);
}

const MonsterData& Monster(int id) {
    return Existing(MonstersCollection::Instance().GetMonsterById(id), "monster", id);
}

// The fold over the comma operator runs from left to right, so the steps are scheduled in the
// order in which they are written.
template <class... Steps>
void Queue(Steps... steps) {
    (ActionsManager::Instance().Schedule(std::move(steps)), ...);
}

/// The camera holds the lock while it glides, which `WaitForArrival` sits out.
template <class WaitForArrival, class Highlight, class ShowDialog>
void GuideTo(Vector2 position, Highlight highlight, ShowDialog showDialog) {
    // The order matters: the highlight comes only after the wait for the camera, and the delay
    // stands between highlight and dialog. WaitForArrival can't be deduced from the arguments, so
    // each caller names it, while the two signal types are deduced.
    Queue(WaitForFreeScreen(), SendSignal(MoveSceneCameraSignal{.Position = position, .ToPosition = true}),
          WaitForArrival(), SendSignal(highlight), Delay(DialogDelay), SendSignal(showDialog));
}

} // namespace

void CombineCollectionHint::Describe(Engine::Schema<CombineCollectionHint>& schema) {
    schema.Id<CollectionData>("collectionId", &CombineCollectionHint::_collectionId);
}

// Throws when the collection doesn't exist, whereas ExecuteActions passes the id on without
// looking it up.
std::string CombineCollectionHint::GetDescription() const {
    const CollectionData& collection =
        Existing(CollectionsCollection::Instance().GetCollectionById(_collectionId), "collection", _collectionId);
    return WithName(Localization::Format("Hints.CombineCollection"), "CollectionName", collection.Name());
}

void CombineCollectionHint::ExecuteActions() const {
    // The button is the target here, so no camera step is queued. The id is read now, as the steps
    // are built, and not when the signal goes out.
    Queue(WaitForFreeScreen(), SendSignal(HighlightCollectionsButtonSignal{}), Delay(DialogDelay),
          SendSignal(ShowCollectionsDialogSignal{.CollectionId = _collectionId}));
}

std::string CombineCollectionHint::ToString() const {
    return fmt::format("Combine collection {}", _collectionId);
}

void ExploreLocationHint::Describe(Engine::Schema<ExploreLocationHint>& schema) {
    schema.Id<LocationData>("locationId", &ExploreLocationHint::_locationId);
}

std::string ExploreLocationHint::GetDescription() const {
    // This lookup gives a reference, so there is no null to pass through Existing.
    const LocationData& location = LocationsCollection::Instance().GetLocationById(_locationId);
    return WithName(Localization::Format("Hints.ExploreLocation"), "LocationName", location.Name());
}

void ExploreLocationHint::ExecuteActions() const {
    const LocationData& location = LocationsCollection::Instance().GetLocationById(_locationId);
    // A location is shown by its building, whose map position is the camera's goal. The arguments
    // are evaluated before GuideTo runs, so a missing building throws while nothing has been
    // queued yet.
    GuideTo<WaitWhileSessionLocked>(Building(location.BuildingId()).MapPosition(),
                                    HighlightLocationSignal{.LocationId = _locationId, .Duration = HighlightDuration},
                                    ShowLocationDialogSignal{.LocationId = _locationId});
}

std::string ExploreLocationHint::ToString() const {
    return fmt::format("explore {}", _locationId);
}

void FightMonsterHint::Describe(Engine::Schema<FightMonsterHint>& schema) {
    schema.Id<MonsterData>("monsterId", &FightMonsterHint::_monsterId);
}

std::string FightMonsterHint::GetDescription() const {
    return WithName(Localization::Translate("Hints.FightMonster"), "MonsterName", Monster(_monsterId).Name());
}

void FightMonsterHint::ExecuteActions() const {
    // After the camera move this waits for a free screen, where the location and building hints
    // wait while the session is locked. The monster's position is converted because GuideTo takes
    // a Vector2.
    GuideTo<WaitForFreeScreen>(Vector2(Monster(_monsterId).Position()),
                               HighlightMonsterSignal{.MonsterId = _monsterId, .Duration = HighlightDuration},
                               ShowMonsterFightDialogSignal{.MonsterId = _monsterId});
}

std::string FightMonsterHint::ToString() const {
    return fmt::format("fight monster #{}", _monsterId);
}

void RepairBuildingHint::Describe(Engine::Schema<RepairBuildingHint>& schema) {
    schema.Id<BuildingData>("buildingId", &RepairBuildingHint::_buildingId);
}

std::string RepairBuildingHint::GetDescription() const {
    return WithName(Localization::Translate("Hints.RepairBuilding"), "BuildingName", Building(_buildingId).Name());
}

void RepairBuildingHint::ExecuteActions() const {
    // The position is read once, when the hint is executed; the queued signals carry only the
    // building's id.
    GuideTo<WaitWhileSessionLocked>(Building(_buildingId).MapPosition(),
                                    HighlightBuildingSignal{.BuildingId = _buildingId, .Duration = HighlightDuration},
                                    ShowRepairBuildingDialogSignal{.BuildingId = _buildingId});
}

std::string RepairBuildingHint::ToString() const {
    return fmt::format("Repair building {}", _buildingId);
}

} // namespace Vesperlock::inline General::inline Data::inline Hints
