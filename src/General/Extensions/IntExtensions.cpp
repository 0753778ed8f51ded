/*
 * Maps integers into ranges, widening to 64 bits so that differences between extreme values do not
 * overflow.
 */
#include "General/Extensions/IntExtensions.h"

#include <cstdint>

namespace Vesperlock::inline General::inline Extensions::IntExtensions {

float Normalize(int value, int min, int max) {
    // The result is not clamped: 15 between 0 and 10 gives 1.5.
    return static_cast<float>(int64_t{value} - min) / static_cast<float>(int64_t{max} - min);
}

int RepeatSegment(int value, int length, int segmentLength) {
    if (length == 0 || int64_t{value} / length == 0) {
        return value;
    }
    const int64_t rest = int64_t{value} % length;
    const int64_t offset = segmentLength == 0 ? rest : rest % segmentLength;
    // Past the length, the last segment repeats: value 14 with length 10 and segment 3 has rest 4
    // and offset 1, giving 8.
    return static_cast<int>(int64_t{length} - segmentLength + offset);
}

} // namespace Vesperlock::inline General::inline Extensions::IntExtensions
