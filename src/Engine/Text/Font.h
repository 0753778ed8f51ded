#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vesperlock::Engine {

enum class Typeface { Body, BodyBold, Title };

/// Lengths are in ems.
struct ShapedGlyph {
    uint32_t Index = 0;
    /// The first of the characters that it stands for.
    char32_t Character = 0;
    float Advance = 0;
    Vector2 Offset{};
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    Vector2Int Size{};
    /// The upper left corner seen from the pen, with y upwards.
    Vector2Int Corner{};
    std::vector<uint8_t> Coverage;
};

/// One of the game's font files.
class Font {
public:
    /// Opened on first use and kept for the run.
    static const Font& Of(Typeface typeface);
    /// Whether the character can be shown in every typeface.
    static bool AllCover(char32_t character);

    explicit Font(Typeface typeface);
    ~Font();

    /// The height of a capital, in ems.
    float CapHeight() const { return _capHeight; }
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    GlyphBitmap Rasterize(uint32_t glyph, int pixelsPerEm) const;

private:
    struct Libraries;

    std::unique_ptr<Libraries> _libraries;
    float _capHeight = 0;
};

} // namespace Vesperlock::Engine
