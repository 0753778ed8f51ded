/*
 * Invokes the listed bindings in their order as it wakes, so a call that builds on another must
 * come after it.
 */
#include "General/Systems/StartupCallsSystem.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::inline General::inline Systems {

void StartupCallsSystem::Describe(Engine::Schema<StartupCallsSystem>& schema) {
    schema.Field("calls", &StartupCallsSystem::_calls).Required();
}

void StartupCallsSystem::OnWake() {
    for (const Engine::Binding& call : _calls) {
        call.Invoke();
    }
}

} // namespace Vesperlock::inline General::inline Systems
