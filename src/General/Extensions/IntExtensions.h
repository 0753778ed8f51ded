#pragma once

namespace Vesperlock::inline General::inline Extensions::IntExtensions {

/// 0 at `min`, 1 at `max`; not clamped.
float Normalize(int value, int min, int max);

/// `value` while it is below `length`; from there on, an index that cycles through the last `segmentLength` ones.
int RepeatSegment(int value, int length, int segmentLength);

} // namespace Vesperlock::inline General::inline Extensions::IntExtensions
