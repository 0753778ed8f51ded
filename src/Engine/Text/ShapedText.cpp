/*
 * Shapes spans into one flat list of glyphs, once, and then cuts that list into lines for whatever
 * width is asked. Breaking needs only the advances. Lines are views into the glyph list and glyphs
 * point to their spans, so neither may change after construction; a move keeps both in place.
 */
#include "Engine/Text/ShapedText.h"

#include "Engine/Text/Unicode.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

constexpr char32_t PictureCharacter = U'\uFFFC';

Typeface Bolder(Typeface typeface) {
    // Only the body typeface has a bold partner here; in others a bold tag changes nothing.
    return typeface == Typeface::Body ? Typeface::BodyBold : typeface;
}

} // namespace

ShapedText::ShapedText(std::vector<TextSpan> spans, Typeface typeface) : _spans(std::move(spans)) {
    // Walks the member and not the parameter, which has been moved from; the glyphs keep the
    // addresses of these spans.
    for (const TextSpan& span : _spans) {
        if (span.Picture.empty()) {
            Append(span, Font::Of(span.IsBold ? Bolder(typeface) : typeface));
        } else {
            _glyphs.push_back({{.Character = PictureCharacter, .Advance = PictureSize}, &span});
        }
    }
}

void ShapedText::Append(const TextSpan& span, const Font& font) {
    for (std::u32string_view rest = span.Characters; !rest.empty();) {
        // Control characters part the runs and are not shaped. A line feed leaves a glyph for
        // TakeLine to find; the others vanish.
        const auto length = static_cast<size_t>(std::ranges::find_if(rest, IsControlCharacter) - rest.begin());
        for (const ShapedGlyph& glyph : font.Shape(rest.substr(0, length))) {
            _glyphs.push_back({glyph, &span, &font});
        }
        rest.remove_prefix(length);
        if (rest.starts_with(U'\n')) {
            _glyphs.push_back({{.Character = U'\n'}, &span});
        }
        rest.remove_prefix(rest.empty() ? 0 : 1);
    }
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
    std::vector<Line> lines;
    for (size_t start = 0; start < _glyphs.size();) {
        lines.push_back(TakeLine(start, width));
    }
    return lines;
}

bool ShapedText::MayBreakBefore(size_t index) const {
    const char32_t next = _glyphs[index].Character;
    const char32_t last = _glyphs[index - 1].Character;
    // Needs an index of at least 1. The text's beginning counts as a blank, so "-5" at the start
    // stays whole.
    const char32_t beforeLast = index > 1 ? _glyphs[index - 2].Character : U' ';
    // A dash stays with the word before it, a picture with its count, and a minus with its number.
    if (last == U' ') {
        return next != U'—' && beforeLast != PictureCharacter;
    }
    return (last == U'-' || last == U'—') && beforeLast != U' ';
}

ShapedText::Line ShapedText::TakeLine(size_t& start, float width) const {
    const size_t first = start;
    size_t lastChance = first;
    float pen = 0;
    for (size_t i = first; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.Character == U'\n') {
            start = i + 1;
            return LineOf(first, i);
        }
        pen += glyph.Advance;
        // The first glyph is taken however wide it is, so each line moves on. A blank may hang
        // over the edge, as it is trimmed at a break.
        if (i == first || glyph.Character == U' ') {
            continue;
        }
        lastChance = MayBreakBefore(i) ? i : lastChance;
        if (pen > width) {
            // With advances of 0.5 and a width of 2, "ab cd" overflows at "d". The last chance was
            // before "c", so the next line starts there and this one is trimmed to "ab". With no
            // chance passed, the word is cut at the glyph that overflows.
            start = lastChance > first ? lastChance : i;
            size_t end = start;
            while (end > first && _glyphs[end - 1].Character == U' ') {
                --end;
            }
            Line line = LineOf(first, end);
            line.SplitsWord = lastChance == first;
            return line;
        }
    }
    start = _glyphs.size();
    return LineOf(first, start);
}

ShapedText::Line ShapedText::LineOf(size_t start, size_t end) const {
    Line line{.Glyphs = std::span(_glyphs).subspan(start, end - start)};
    for (const Glyph& glyph : line.Glyphs) {
        // Summed afresh, because the pen in TakeLine has also counted blanks and glyphs that are
        // not in the line.
        line.Width += glyph.Advance;
    }
    return line;
}

} // namespace Vesperlock::Engine
