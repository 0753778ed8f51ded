#include "General/Config/GeneralConfig.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/ConfigsCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/LocationData.h"

namespace Vesperlock::inline General::inline Config {

void GeneralConfig::Describe(Engine::Schema<GeneralConfig>& schema) {
    schema.Base<BaseData>();
    schema.Field("assetsLabels", &GeneralConfig::_assetsLabels);
    schema.Field("scenesReferences", &GeneralConfig::_scenesReferences);
    schema.Field("loadingSceneReference", &GeneralConfig::_loadingSceneReference).Optional();
    schema.Id<ItemData>("coinItemId", &GeneralConfig::_coinItemId);
    schema.Id<ItemData>("gemItemId", &GeneralConfig::_gemItemId);
    schema.Field("energyRestoreTime", &GeneralConfig::_energyRestoreTime).AtLeast(0);
    schema.Field("challengeStageTime", &GeneralConfig::_challengeStageTime).AtLeast(0);
    schema.Id<LocationData>("mapLocationId", &GeneralConfig::_mapLocationId);
    schema.Field("boosterReloadTime", &GeneralConfig::_boosterReloadTime).AtLeast(0);
    schema.Field("buttonColor", &GeneralConfig::_buttonColor);
    schema.Field("rouletteFreeTurnReloadTime", &GeneralConfig::_rouletteFreeTurnReloadTime).AtLeast(0);
    schema.Field("dailyBonusClaimCooldown", &GeneralConfig::_dailyBonusClaimCooldown).AtLeast(0);
}

const GeneralConfig& GeneralConfig::Current() {
    return ConfigsCollection::Instance().GetConfig<GeneralConfig>();
}

} // namespace Vesperlock::inline General::inline Config
