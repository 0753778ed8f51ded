#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// On the first launch, the game opens in a chosen location instead of the town.
class PreloadTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<PreloadTutorialSystem>& schema);

private:
    void OnEnable() override;
    void OnGameLoaded() const;

    int _firstLocationId = 0;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
