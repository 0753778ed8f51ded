#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "General/Data/HashSet.h"

namespace Vesperlock::inline General::inline Extensions::HashSetExtension {

/// The first element that the predicate accepts, or the empty value.
template <class T, class Predicate>
T Find(const HashSet<T>& set, Predicate comparer) {
    for (const auto& element : set) {
        if (comparer(element)) {
            return element;
        }
    }
    return {};
}

/// One element with equal odds, for exactly one draw from the shared generator.
template <class T>
T GetRandomValue(const HashSet<T>& set) {
    if (set.IsEmpty()) {
        throw Engine::Error("Set size cannot be null");
    }
    int position = Engine::Random::Shared().Range(0, set.Count());
    for (const auto& element : set) {
        if (position-- == 0) {
            return element;
        }
    }
    throw Engine::Error("Can't extract random value from the set");
}

} // namespace Vesperlock::inline General::inline Extensions::HashSetExtension
