/*
 * Stores an object's state and announces each setting of it, first to the object's own listeners
 * and then to those of all objects. The shared list lives in the engine's run state, not in a
 * static.
 */
#include "HiddenObjects/Data/HiddenObjectData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RunState.h"

namespace Vesperlock::HiddenObjects::inline Data {
namespace {

struct StateChanges {
    Engine::CallbackList<HiddenObjectData*> OnAny;
};

} // namespace

void HiddenObjectData::Describe(Engine::Schema<HiddenObjectData>& schema) {
    schema.Term("name", &HiddenObjectData::_name);
}

Engine::CallbackList<HiddenObjectData*>& HiddenObjectData::OnAnyStateChanged() {
    return Engine::RunState<StateChanges>().OnAny;
}

void HiddenObjectData::SetState(HiddenObjectState state) {
    // Assigned before either list is raised, so listeners read the new state.
    _state = state;
    OnStateChanged.Raise();
    OnAnyStateChanged().Raise(this);
}

} // namespace Vesperlock::HiddenObjects::inline Data
