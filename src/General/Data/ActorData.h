#pragma once

#include "General/Data/PrefabData.h"

namespace Vesperlock::inline General::inline Data {

/// A person of the town.
class ActorData final : public PrefabData {
public:
    static void Describe(Engine::Schema<ActorData>& schema);

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace Vesperlock::inline General::inline Data
