/*
 * Names the types behind the world's rules to the type registry, in one function that creates none
 * of them itself. Most kinds of content come as a data type with its collection and import system;
 * requirements, rewards, hints, actions and the systems that run the rules follow in groups. The
 * types are template arguments, so their headers must be included here, and a class that is
 * renamed or removed stops the build instead of failing at run time.
 */
#include "General/WorldRuleTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "General/Data/Actions/DialogActions.h"
#include "General/Data/Actions/FlowActions.h"
#include "General/Data/Actions/HighlightActions.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LedgerCollections.h"
#include "General/Data/Collections/ScreensCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/Hints/QuestHints.h"
#include "General/Data/Requirements/BuildingStateRequirementData.h"
#include "General/Data/Requirements/LevelRequirementData.h"
#include "General/Data/Requirements/LocationEnergyRequirementData.h"
#include "General/Data/Requirements/QuestStateRequirementData.h"
#include "General/Data/Reward/LocationExperienceRewardData.h"
#include "General/Systems/Audio/BackgroundAudioSystem.h"
#include "General/Systems/Drop/CleanupDropSystem.h"
#include "General/Systems/Drop/GenerateDropSystem.h"
#include "General/Systems/Drop/SilentCollectDropSystem.h"
#include "General/Systems/Importers/WorldImportSystems.h"
#include "General/Systems/Items/UpdateItemsSystem.h"
#include "General/Systems/Locations/LocationStateSystem.h"
#include "General/Systems/Locations/LocationSwitchSystem.h"
#include "General/Systems/Locations/LocationTimerSystem.h"
#include "General/Systems/Locations/SwitchLocationSystem.h"
#include "General/Systems/Quests/ActivateQuestSystem.h"
#include "General/Systems/Quests/CompleteQuestSystem.h"
#include "General/Systems/Quests/UpdateQuestsSystem.h"

namespace Vesperlock::inline General {

void AddWorldRuleTypes(Engine::TypeRegistry& types) {
    // Stands alone: no collection or import system is named with it.
    types.Add<PrefabData>();
    types.Add<ActorData, ActorsCollection, ActorImportSystem>();
    types.Add<AnomalyData, AnomaliesCollection, AnomalyImportSystem>();
    types.Add<AudioRecordData, AudioRecordsCollection, AudioRecordImportSystem>();
    types.Add<BuildingData, BuildingsCollection, BuildingImportSystem>();
    // Here a collection is itself a kind of content, so CollectionsCollection holds CollectionData
    // as QuestsCollection holds QuestData.
    types.Add<CollectionData, CollectionsCollection, CollectionImportSystem>();
    types.Add<HintsModeData, HintsModesCollection, HintsModeImportSystem>();
    types.Add<LocationData, LocationsCollection, LocationImportSystem>();
    types.Add<MonsterData, MonstersCollection, MonsterImportSystem>();
    types.Add<QuestData, QuestsCollection, QuestImportSystem>();
    // These collections are named without a data type or import system. The tutorials look up
    // their anchors in TutorialPointsCollection.
    types.Add<DropCollection, TutorialPointsCollection, ResourcesCollection, TransactionsCollection,
              ScreensCollection>();

    // The general reward and the more specific one are each named; a new kind of reward gets its
    // own entry beside them.
    types.Add<RewardData, LocationExperienceRewardData>();
    types.Add<ItemRequirementData, LocationEnergyRequirementData, LevelRequirementData, BuildingStateRequirementData,
              QuestStateRequirementData>();
    types.Add<CombineCollectionHint, ExploreLocationHint, FightMonsterHint, RepairBuildingHint>();
    types.Add<AwaitFreeScreenActionData, AwaitUnlockActionData, HideAllDialogsActionData, HighlightBuildingActionData,
              HighlightLocationActionData, ShowMonologueActionData, ShowNotificationActionData, ShowQuestInfoActionData,
              ShowRateActionData, ShowRouletteActionData, ShowStoreActionData>();

    // LocationSwitchSystem and SwitchLocationSystem are two different classes, so neither entry is
    // a duplicate of the other.
    types.Add<LocationSwitchSystem, LocationTimerSystem, LocationStateSystem, SwitchLocationSystem>();
    types.Add<UpdateQuestsSystem, ActivateQuestSystem, CompleteQuestSystem>();
    types.Add<GenerateDropSystem, SilentCollectDropSystem, CleanupDropSystem, UpdateItemsSystem>();
    types.Add<BackgroundAudioSystem>();
}

} // namespace Vesperlock::inline General
