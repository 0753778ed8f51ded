/*
 * Gathers the faults of separate reading steps so that they can be thrown as one error.
 */
#include "Engine/Content/ReadContext.h"

#include <algorithm>

namespace Vesperlock::Engine {

void ReadContext::Add(const ContentError& error) {
    constexpr size_t MaxFaults = 200;
    for (const Fault& fault : error.Faults()) {
        // Repeats are dropped, and so is whatever comes after 200 distinct faults.
        if (Faults.size() < MaxFaults && std::ranges::find(Faults, fault) == Faults.end()) {
            Faults.push_back(fault);
        }
    }
}

void ReadContext::ThrowIfFaulty() const {
    if (!Faults.empty()) {
        throw ContentError(Faults);
    }
}

} // namespace Vesperlock::Engine
