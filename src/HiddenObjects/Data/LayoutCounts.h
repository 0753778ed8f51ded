#pragma once

namespace Vesperlock::HiddenObjects::inline Data {

/// How a generated layout is sized by the location's level: the hardest difficulty that may be placed, how many
/// views are placed and how many of them are to be found. Worked in single precision, halves rounding to even.
struct LayoutCounts {
    static LayoutCounts ForLevel(int level);

    float Threshold = 0;
    int Visible = 0;
    int Searched = 0;
};

} // namespace Vesperlock::HiddenObjects::inline Data
