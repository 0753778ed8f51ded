#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Vesperlock::Engine {
namespace {

/// Lets a text fit a box that was made from its own measure, whatever the rounding.
constexpr float Tolerance = 0.05f;

/// The lines of a text at one size.
struct Block {
    Block(const ShapedText& text, const TextLook& look, float size, float width)
        : Size(size), LineStep(size * TextLayout::LineHeight * look.LineSpacing),
          Lines(text.BreakLines(look.Wrap ? (width + Tolerance) / size : std::numeric_limits<float>::infinity())) {
        for (const ShapedText::Line& line : Lines) {
            Extent.x = std::max(Extent.x, line.Width * size);
            Extent.y += Extent.y > 0 ? LineStep : size * TextLayout::LineHeight;
        }
    }

    bool Fits(Vector2 box) const {
        return Lines.empty() || (Extent.x <= box.x + Tolerance && Extent.y <= box.y + Tolerance &&
                                 std::ranges::none_of(Lines, &ShapedText::Line::SplitsWord));
    }

    float Size;
    float LineStep;
    std::vector<ShapedText::Line> Lines;
    Vector2 Extent{};
};

Block LargestFitting(const ShapedText& text, const TextLook& look, Vector2 box) {
    const float smallest = look.MinSize > 0 ? look.MinSize : look.Size;
    Block block(text, look, look.Size, box.x);
    // Whole steps, so that neighbours which shrink by about as much come out alike.
    while (block.Size > smallest && !block.Fits(box)) {
        block = Block(text, look, std::max(block.Size - 1, smallest), box.x);
    }
    return block;
}

/// The share of the spare room that comes before the text; both alignments run start, middle, end.
float ShareBefore(auto align) {
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout TextLayout::Of(const ShapedText& text, const TextLook& look, Vector2 box) {
    const Block block = LargestFitting(text, look, box);
    TextLayout layout{
        .Size = block.Size, .LineCount = static_cast<int>(block.Lines.size()), .Overflows = !block.Fits(box)};

    const float lineHeight = LineHeight * block.Size;
    const float halfCapital = Font::Of(look.Font).CapHeight() * block.Size / 2;
    const float spareHeight = box.y - std::max(block.Extent.y, lineHeight);
    float middle = box.y - spareHeight * ShareBefore(look.VerticalAlign) - lineHeight / 2;
    layout.End = {box.x * ShareBefore(look.Align), middle};

    for (const ShapedText::Line& line : block.Lines) {
        Vector2 pen{(box.x - line.Width * block.Size) * ShareBefore(look.Align), middle};
        for (const ShapedText::Glyph& glyph : line.Glyphs) {
            const Vector2 offset = glyph.Font != nullptr ? glyph.Offset * block.Size - Vector2(0, halfCapital)
                                                         : Vector2(glyph.Advance * block.Size / 2, 0);
            layout.Glyphs.push_back({&glyph, pen + offset});
            pen.x += glyph.Advance * block.Size;
        }
        layout.End = pen;
        middle -= block.LineStep;
    }
    return layout;
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextLook& look, float width) {
    return Block(text, look, look.Size, width).Extent;
}

} // namespace Vesperlock::Engine
