#pragma once

#include "General/Systems/System.h"

#include <string>
#include <vector>

namespace Vesperlock::inline General::inline Config {
class ConfigData;
}

namespace Vesperlock::inline General::inline Systems {

/// Loads the configurations, the content records and the lasting scenes, and then sends `GameLoadedSignal`.
/// It starts as it wakes, so the save and every registry must come before it in the scene.
class PreloadSystem final : public System {
public:
    static void Describe(Engine::Schema<PreloadSystem>& schema);

private:
    void OnWake() override;
    Routine Load();
    static Routine LoadLabel(std::string label, float share);

    std::string _configsReference;
    std::vector<ConfigData*> _configs;
};

} // namespace Vesperlock::inline General::inline Systems
