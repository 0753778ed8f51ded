/*
 * Splits marked-up UTF-8 into spans of one look each. The parser cuts the text into pieces and
 * tries each as a tag, which changes the bold depth or the stack of colours, or adds a picture. A
 * piece that is no tag becomes text in the look that holds at that point.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Content/Codec.h"
#include "Engine/Text/Unicode.h"

namespace Vesperlock::Engine {
namespace {

/// What stands between the two ends of a tag; empty for a tag with other ends.
std::string_view Between(std::string_view tag, std::string_view start, std::string_view end) {
    // The end is sought only behind the start, so the two cannot share the quote in `<sprite
    // name=">`, and the length below cannot wrap round.
    if (!tag.starts_with(start) || !tag.substr(start.size()).ends_with(end)) {
        return {};
    }
    return tag.substr(start.size(), tag.size() - start.size() - end.size());
}

class Parser {
public:
    std::vector<TextSpan> Parse(std::string_view text) {
        while (!text.empty()) {
            // A piece is a whole tag, or runs up to where the next one may start.
            const size_t mark = std::min(text.find_first_of("<>", 1), text.size());
            // The search skips the first character, so a piece is never empty and the loop ends.
            // "a<b>c" falls into "a", "<b>" and "c".
            const bool isClosed = mark < text.size() && text[mark] == '>';
            const std::string_view piece = text.substr(0, isClosed ? mark + 1 : mark);
            if (!ApplyTag(piece)) {
                AddText(piece);
            }
            text.remove_prefix(piece.size());
        }
        return std::move(_spans);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "<b>") {
            ++_boldDepth;
        } else if (tag == "</b>") {
            // Without the floor, a stray closing tag would cancel the next opening one.
            _boldDepth = std::max(_boldDepth - 1, 0);
        } else if (const auto color = ParseColor(Between(tag, "<color=", ">"))) {
            _colors.push_back(*color);
        } else if (tag == "</color>") {
            // Drops the innermost colour, so the one around it holds again. Raising the size to 1
            // first keeps an empty stack at 0.
            _colors.resize(std::max<size_t>(_colors.size(), 1) - 1);
        } else if (const auto name = Between(tag, "<sprite name=\"", "\">"); !name.empty()) {
            _spans.push_back({.Picture = std::string(name)});
        } else {
            return false;
        }
        return true;
    }

    void AddText(std::string_view text) {
        const bool isBold = _boldDepth > 0;
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        // Text joins the span before it if the look is the same, so "a<x>b" stays one span. A
        // picture's span takes no characters.
        if (_spans.empty() || !_spans.back().Picture.empty() || _spans.back().IsBold != isBold ||
            _spans.back().Color != color) {
            _spans.push_back({.IsBold = isBold, .Color = color});
        }
        _spans.back().Characters += DecodeUtf8(text);
    }

    std::vector<TextSpan> _spans;
    std::vector<Color> _colors;
    int _boldDepth = 0;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

} // namespace Vesperlock::Engine
