#pragma once

#include "Engine/Content/Binding.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems {

/// Calls the operations that its scene lists, once the rest of the scene is awake.
class StartupCallsSystem final : public System {
public:
    static void Describe(Engine::Schema<StartupCallsSystem>& schema);

    Engine::WakeBand Band() const override { return Engine::WakeBand::Last; }

private:
    void OnWake() override;

    std::vector<Engine::Binding> _calls;
};

} // namespace Vesperlock::inline General::inline Systems
