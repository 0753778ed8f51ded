#pragma once

#include "Baker/Art/Image.h"

namespace Vesperlock::Baker {

constexpr int MaxPageSide = 4096;

struct Placement {
    /// Into the list that was laid out.
    std::size_t Index = 0;
    /// Of the picture itself, inside its padding.
    int X = 0;
    int Y = 0;
};

struct PageLayout {
    Size Extent;
    /// Round every picture. A page with one large picture needs none.
    int Padding = 0;
    std::vector<Placement> Placements;
};

/// Spreads pictures of these sizes over pages that are no larger than they need to be.
std::vector<PageLayout> LayOutPages(const std::vector<Size>& sizes);

} // namespace Vesperlock::Baker
