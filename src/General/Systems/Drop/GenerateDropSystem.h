#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Drop {

/// Placed in a location's scene: draws the drop of the visit while the scene loads.
class GenerateDropSystem final : public System {
public:
    static void GenerateDrop();

private:
    void OnEnable() override { GenerateDrop(); }
};

} // namespace Vesperlock::inline General::inline Systems::inline Drop
