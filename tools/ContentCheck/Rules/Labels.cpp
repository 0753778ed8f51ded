/*
 * Loads the assets of every label a configuration lists and counts how often each record turns up,
 * to find records that would be left out or loaded under several labels. Each `GeneralConfig` is
 * judged by its own labels alone.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Engine/Content/Assets.h"
#include "General/Config/GeneralConfig.h"

namespace Vesperlock::ContentCheck {

void CheckLabels(const LoadedContent& content, Report& report) {
    for (const GeneralConfig* config : content.Assets<GeneralConfig>()) {
        // A multiset, so that repeats are kept: a record under two labels counts 2, and one under
        // no label counts 0.
        std::multiset<const Engine::Asset*> loaded;
        for (const std::string& label : config->AssetsLabels()) {
            const auto assets = Engine::Assets::Load(Engine::Assets::Locate(label).Result()).Result();
            if (assets.empty()) {
                report.Add(config->Source(), "expected a label that has assets, found '{}'", label);
            }
            loaded.insert(assets.begin(), assets.end());
        }
        for (const BaseData* record : content.Assets<BaseData>()) {
            // A configuration may be handed to the loading directly.
            if (loaded.count(record) != 1 && dynamic_cast<const ConfigData*>(record) == nullptr) {
                report.Add(record->Source(), "expected {} under exactly one of the asset labels, found it under {}",
                           record->AssetName(), loaded.count(record));
            }
        }
    }
}

} // namespace Vesperlock::ContentCheck
