#pragma once

#include "Engine/Core/Time.h"

#include <string>
#include <string_view>

namespace Vesperlock::inline General::inline Data::SavedTime {

/// In `ProfileData::DateTimeFormat`. Fractions of a second are dropped.
std::string Format(Engine::UnixTime time);

/// Raises an error for anything that `Format` could not have written.
Engine::UnixTime Parse(std::string_view text);

} // namespace Vesperlock::inline General::inline Data::SavedTime
