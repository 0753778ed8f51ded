#include "General/Presenters/Helpers/AsyncPrefabLoader.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"

namespace Vesperlock::inline General {

void AsyncPrefabLoader::Describe(Engine::Schema<AsyncPrefabLoader>& schema) {
    schema.Field("reference", &AsyncPrefabLoader::_reference);
    schema.Field("delay", &AsyncPrefabLoader::_delay).AtLeast(0);
}

void AsyncPrefabLoader::OnWake() {
    StartRoutine(Load());
}

/// A failed load ends the routine, which is logged; the scene goes on without the copy.
Routine AsyncPrefabLoader::Load() {
    if (_delay > 0) {
        co_await Seconds(_delay);
    }
    const Engine::SceneObject* original = co_await Engine::Prefabs::Load(_reference);
    Engine::Instantiate(*original, Owner()).Transform().SetLocalPosition({});
}

} // namespace Vesperlock::inline General
