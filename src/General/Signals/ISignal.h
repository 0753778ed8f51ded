#pragma once

#include <concepts>

namespace Vesperlock::inline General::inline Signals {

/// Marks a type as a signal: a small aggregate that announces or requests something.
struct ISignal {};

template <class T>
concept Signal = std::derived_from<T, ISignal>;

} // namespace Vesperlock::inline General::inline Signals
