#pragma once

#include <concepts>

namespace Vesperlock::inline General::inline Signals {

/// Marks a type as a signal: a small aggregate that announces or requests something.
struct ISignal {};

/// A signal that a gate on the bus may keep from all its listeners.
struct IGatedSignal : ISignal {};

template <class T>
concept Signal = std::derived_from<T, ISignal>;

} // namespace Vesperlock::inline General::inline Signals
