#pragma once

#include "Engine/Content/Prefabs.h"
#include "Engine/Core/Component.h"

namespace Vesperlock::inline General {

/// Puts a copy of a template under its object once that has loaded, so that the scene need not wait for it.
class AsyncPrefabLoader final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AsyncPrefabLoader>& schema);

private:
    void OnWake() override;
    Routine Load();

    Engine::PrefabReference _reference;
    float _delay = 0;
};

} // namespace Vesperlock::inline General
