/*
 * Brings the game's content up in a fixed order, as one routine started on wake: configurations,
 * then the records of each asset label, then the scenes, then the drop index. Each loaded record
 * is announced through `BaseData::OnAnyDataLoaded`, and the session's loading progress grows with
 * it. `GameLoadedSignal` goes out last, so its listeners can look records up.
 */
#include "General/Systems/PreloadSystem.h"

#include "Engine/Content/Assets.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Scene.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/ConfigsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/DatabaseManager.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems {

namespace {

/// Between slices the loading screen gets a frame to draw.
constexpr size_t RecordsPerFrame = 30;

// Turns the items' lists of locations into the locations' lists of items: an item 7 that names
// locations 2 and 5 is added to both. It needs items and locations alike, so it runs after all
// labels are loaded.
void IndexDropLocations() {
    HashSet<ItemData*> items;
    ItemsCollection::Instance().GetItems(items);
    for (const ItemData* item : items) {
        for (const int locationId : item->DropLocations()) {
            LocationsCollection::Instance().GetLocationById(locationId).AddDropItem(item->Id());
        }
    }
}

} // namespace

void PreloadSystem::Describe(Engine::Schema<PreloadSystem>& schema) {
    schema.Field("configsReference", &PreloadSystem::_configsReference);
    schema.Field("configs", &PreloadSystem::_configs);
}

void PreloadSystem::OnWake() {
    StartRoutine(Load());
}

Routine PreloadSystem::Load() {
    GameSessionData::Current().SetLoadingProgress(0);
    for (ConfigData* config : _configs) {
        ConfigsCollection::Instance().Add(config);
    }
    const GeneralConfig& general = GeneralConfig::Current();
    for (const std::string& label : general.AssetsLabels()) {
        // Labels share the progress equally, whatever their size: with four labels each is worth
        // 0.25.
        co_await LoadLabel(label, 1.0f / static_cast<float>(general.AssetsLabels().size()));
    }
    DatabaseManager::Instance().InsertScheduledRecords();
    for (const Engine::SceneReference& scene : general.ScenesReferences()) {
        co_await Engine::Scenes::Load(scene);
    }
    IndexDropLocations();
    SignalsManager::Instance().Send(GameLoadedSignal{});
    SignalsManager::Instance().Send(AnalyticsSignal("game_loading_completed"));
}

// The label is taken by value, so the routine owns it while it is suspended.
Routine PreloadSystem::LoadLabel(std::string label, float share) {
    auto locations = co_await Engine::Assets::Locate(std::move(label));
    // Assets that are not records are dropped before the load, which is also what makes the cast
    // to `BaseData` below valid.
    std::erase_if(locations, [](const Engine::AssetLocation& location) { return !location.Is<BaseData>(); });
    const auto records = co_await Engine::Assets::Load(std::move(locations));

    GameSessionData& session = GameSessionData::Current();
    for (size_t index = 0; index < records.size(); ++index) {
        BaseData::OnAnyDataLoaded().Raise(static_cast<BaseData*>(records[index]));
        // A share of 0.25 over 50 records gives steps of 0.005. Without records the loop is not
        // entered, so nothing is divided by zero.
        const float step = share / static_cast<float>(records.size());
        session.SetLoadingProgress(std::clamp(session.LoadingProgress() + step, 0.0f, 1.0f));
        // Yields after records 0, 30, 60 and so on, so even a short label gives up one frame.
        if (index % RecordsPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

} // namespace Vesperlock::inline General::inline Systems
