#pragma once

#include "Engine/Text/Font.h"

namespace Vesperlock::Engine {

/// A glyph as each texel's distance from its edge, from which it can be drawn sharp at any size and thickened into an
/// outline. 128 is the edge; 0 lies `Reach` outside it and 255 as far inside.
struct DistanceField {
    static constexpr int TexelsPerEm = 64;
    /// In texels.
    static constexpr int Reach = 12;

    /// Empty for a glyph without ink.
    static DistanceField Of(const Font& font, uint32_t glyph);

    Vector2Int Size{};
    /// Where the field lies around the pen, in ems.
    Rect Bounds;
    /// Top row first.
    std::vector<uint8_t> Texels;
};

} // namespace Vesperlock::Engine
