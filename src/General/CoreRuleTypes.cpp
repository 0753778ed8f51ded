#include "General/CoreRuleTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Storage/SqlManager.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/AvatarsCollection.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Collections/CategoriesCollection.h"
#include "General/Data/Collections/ConfigsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Collections/SessionsCollection.h"
#include "General/Data/Items/FoodItemData.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/Items/WearKinds.h"
#include "General/Data/TranslationData.h"
#include "General/Localization/LocalizationParams.h"
#include "General/Managers/DatabaseManager.h"
#include "General/Systems/Boosters/BoostersSystem.h"
#include "General/Systems/Boosters/ExtraTimeBoosterSystem.h"
#include "General/Systems/Energy/RestoreEnergySystem.h"
#include "General/Systems/Importers/ImportSystem.h"
#include "General/Systems/Importers/TranslationImportSystem.h"
#include "General/Systems/PreloadSystem.h"
#include "General/Systems/Profile/UpdateProfileSystem.h"

namespace Vesperlock::inline General {
namespace {

class AvatarImportSystem final : public ImportSystem<AvatarData, AvatarsCollection> {};

class BoosterImportSystem final : public ImportSystem<BoosterData, BoostersCollection> {};

class CategoryImportSystem final : public ImportSystem<CategoryData, CategoriesCollection> {};

class ConfigImportSystem final : public ImportSystem<ConfigData, ConfigsCollection> {};

class ItemImportSystem final : public ImportSystem<ItemData, ItemsCollection> {};

} // namespace

void AddCoreRuleTypes(Engine::TypeRegistry& types) {
    types.Add<Engine::SqlManager, DatabaseManager, SessionsCollection>();
    types.Add<GeneralConfig, ConfigsCollection, ConfigImportSystem, PreloadSystem>();
    types.Add<TranslationData, TranslationImportSystem, LocalizationParams>();
    types.Add<ProfilesCollection, UpdateProfileSystem, RestoreEnergySystem>();
    types.Add<CategoryData, CategoriesCollection, CategoryImportSystem>();
    types.Add<AvatarData, AvatarsCollection, AvatarImportSystem>();
    types.Add<BoosterData, ExtraTimeBoosterData, BoostersCollection, BoosterImportSystem>();
    types.Add<BoostersSystem, ExtraTimeBoosterSystem>();

    types.Add<ItemsCollection, ItemImportSystem>();
    types.Add<BoosterItemData, FixtureItemData, WeaponItemData, FoodItemData>();
    types.Add<QuestItemData, CollectionItemData, CollectionResultItemData>();
    types.Add<SystemItemData, EnergyItemData, ExperienceItemData>();
    types.Add<HairWearItemData, HatWearItemData, GlassesWearItemData, ShirtWearItemData>();
    types.Add<EarringsWearItemData, TattooWearItemData, BeedsWearItemData, FacehairWearItemData>();
}

} // namespace Vesperlock::inline General
