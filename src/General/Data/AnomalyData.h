#pragma once

#include "General/Data/PrefabData.h"

namespace Vesperlock::inline General::inline Data {

/// A hindrance shown over a scene.
class AnomalyData final : public PrefabData {
public:
    static void Describe(Engine::Schema<AnomalyData>& schema);

    int MinimalLocationLevel() const { return _minimalLocationLevel; }
    /// The weight in the draw that follows a win.
    float Chance() const { return _chance; }
    std::string Name() const { return "Anomaly." + _name; }

private:
    std::string _name;
    int _minimalLocationLevel = 0;
    float _chance = 0;
};

} // namespace Vesperlock::inline General::inline Data
