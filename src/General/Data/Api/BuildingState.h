#pragma once

namespace Vesperlock::inline General::inline Data::inline Api {

/// Saved by value.
enum class BuildingState { Destroyed = 0, Normal = 1 };

} // namespace Vesperlock::inline General::inline Data::inline Api
