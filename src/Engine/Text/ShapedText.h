#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"

#include <span>

namespace Vesperlock::Engine {

/// Text turned into glyphs, in ems, so that it can be broken into lines at any size without shaping it again.
class ShapedText {
public:
    /// The side of the square that an inline picture gets.
    static constexpr float PictureSize = 1.15f;

    struct Glyph : ShapedGlyph {
        const TextSpan* Span = nullptr;
        /// None for a picture and for a line feed.
        const Engine::Font* Font = nullptr;
    };

    struct Line {
        /// Without the blanks at which it was broken.
        std::span<const Glyph> Glyphs;
        float Width = 0;
        /// It ends in the middle of a word that is wider than a whole line.
        bool SplitsWord = false;
    };

    ShapedText() = default;
    ShapedText(std::vector<TextSpan> spans, Typeface typeface);
    ShapedText(ShapedText&&) = default;
    ShapedText& operator=(ShapedText&&) = default;

    /// Breaks at line feeds, and after blanks and hyphens where a line would be wider than `width`.
    std::vector<Line> BreakLines(float width) const;

private:
    void Append(const TextSpan& span, const Font& font);
    bool MayBreakBefore(size_t index) const;
    /// Moves `start` on to the beginning of the next line.
    Line TakeLine(size_t& start, float width) const;
    Line LineOf(size_t start, size_t end) const;

    std::vector<TextSpan> _spans;
    std::vector<Glyph> _glyphs;
};

} // namespace Vesperlock::Engine
