#pragma once

#include "Engine/Text/ShapedText.h"
#include "Engine/Text/TextLook.h"

namespace Vesperlock::Engine {

/// A text set into a box. Places are measured from the box's lower left corner.
struct TextLayout {
    /// The height of one line, in ems. Capitals stand in the middle of it, whatever the font.
    static constexpr float LineHeight = 1.2f;

    struct Placed {
        const ShapedText::Glyph* Glyph = nullptr;
        /// The pen on the baseline; for a picture, its centre.
        Vector2 Position{};
    };

    /// At the largest size that fits, between the look's `MinSize` and `Size`. It points into `text`.
    static TextLayout Of(const ShapedText& text, const TextLook& look, Vector2 box);
    /// The room that the text takes at its full size, when lines may be that wide.
    static Vector2 Measure(const ShapedText& text, const TextLook& look, float width);

    std::vector<Placed> Glyphs;
    /// The length of an em.
    float Size = 0;
    int LineCount = 0;
    /// It leaves the box even at the smallest size, or a word had to be split.
    bool Overflows = false;
    /// Behind the last character, at half the line's height.
    Vector2 End{};
};

} // namespace Vesperlock::Engine
