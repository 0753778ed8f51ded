#pragma once

#include "Engine/Content/Prefabs.h"
#include "General/Data/BaseData.h"

namespace Vesperlock::inline General::inline Data {

/// A record that may carry a template object.
class PrefabData : public BaseData {
public:
    static void Describe(Engine::Schema<PrefabData>& schema);

    const Engine::PrefabReference& Prefab() const { return _prefab; }

private:
    Engine::PrefabReference _prefab;
};

} // namespace Vesperlock::inline General::inline Data
