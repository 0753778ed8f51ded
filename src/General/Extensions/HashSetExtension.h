#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"

namespace Vesperlock::inline General::inline Extensions::HashSetExtension {

/// The first element that the predicate accepts, or the empty value.
template <class Set, class Predicate>
auto Find(const Set& set, Predicate comparer) -> std::remove_cvref_t<decltype(*set.begin())> {
    for (const auto& element : set) {
        if (comparer(element)) {
            return element;
        }
    }
    return {};
}

/// One element with equal odds, for exactly one draw from the shared generator.
template <class Set>
auto GetRandomValue(const Set& set) {
    if (set.empty()) {
        throw Engine::Error("Set size cannot be null");
    }
    int position = Engine::Random::Shared().Range(0, static_cast<int>(set.size()));
    for (const auto& element : set) {
        if (position-- == 0) {
            return element;
        }
    }
    throw Engine::Error("Can't extract random value from the set");
}

} // namespace Vesperlock::inline General::inline Extensions::HashSetExtension
