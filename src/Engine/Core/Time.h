#pragma once

#include <cstdint>

namespace Vesperlock::Engine {

/// Seconds since the start of 1970, UTC.
using UnixTime = double;

namespace Time {

/// The length of this frame in seconds, capped after a stall.
float Delta();
/// The frame times of the run, added up.
double Elapsed();
/// The number of the running frame; 0 before the first.
uint64_t Frame();
UnixTime UtcNow();

} // namespace Time
} // namespace Vesperlock::Engine
