#pragma once

#include "Engine/Core/RunState.h"

#include <cstdint>

namespace Vesperlock::Engine {

/// Lets a cached view of the scenes tell when it is out of date.
struct Hierarchy {
    static Hierarchy& Current() { return RunState<Hierarchy>(); }

    /// Rises whenever an object is added, moved, switched or removed, or gains a component.
    uint64_t Revision = 1;
};

} // namespace Vesperlock::Engine
