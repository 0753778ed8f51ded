/*
 * Keeps shaped text, its measures and its layout in one cache that const calls fill on demand.
 * Shaped builds it from the words and the look; Layout adds the result for one box and Measure
 * that for one width. New words or a change of literal drop it whole, and with it whatever a
 * reference from Layout led to.
 */
#include "Engine/Text/TextBlock.h"

#include "Engine/Core/Log.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextStyle.h"
#include "Engine/Text/Unicode.h"

#include <cmath>

namespace Vesperlock::Engine {
namespace {

void ReportUnknownPictures(const std::vector<TextSpan>& spans, const InlinePictures* pictures) {
    for (const TextSpan& span : spans) {
        if (!span.Picture.empty() && (pictures == nullptr || pictures->Find(span.Picture) == nullptr)) {
            Log::Error("A text names the picture '{}', which is not among its label's pictures", span.Picture);
        }
    }
}

} // namespace

// Shaped fills the first two members by position, so their order matters. Box and Width tell what
// the results after them were worked out for, and are empty until then. Layout points into Text,
// so the two must live together.
struct TextBlock::Cache {
    ShapedText Text;
    Vector2 UnwrappedExtent{};

    std::optional<Vector2> Box;
    TextLayout Layout;

    std::optional<float> Width;
    Vector2 WrappedExtent{};
};

// Defined here because the header only declares Cache, and destroying its unique_ptr needs the
// whole type.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _cache.reset();
    }
}

void TextBlock::SetLiteral(bool literal) {
    if (literal != _isLiteral) {
        _isLiteral = literal;
        _cache.reset();
    }
}

TextLook TextBlock::Look() const {
    return LaidOver(_style != nullptr ? _style->Look() : TextLook());
}

const TextLayout& TextBlock::Layout() const {
    Cache& cache = Shaped();
    if (const Vector2 box = BoxSize(); cache.Box != box) {
        cache.Layout = TextLayout::Of(cache.Text, Look(), box);
        cache.Box = box;
    }
    return cache.Layout;
}

bool TextBlock::Overflows() const {
    return Layout().Overflows;
}

float TextBlock::ShownSize() const {
    return Layout().Size;
}

Vector2 TextBlock::Measure(float width) const {
    Cache& cache = Shaped();
    // At this width no line would have to break, so the extent taken at shaping holds. An infinite
    // width ends here too.
    if (width >= cache.UnwrappedExtent.x) {
        return cache.UnwrappedExtent;
    }
    if (cache.Width != width) {
        cache.WrappedExtent = TextLayout::Measure(cache.Text, Look(), width);
        cache.Width = width;
    }
    return cache.WrappedExtent;
}

TextBlock::Cache& TextBlock::Shaped() const {
    if (!_cache) {
        const TextLook look = Look();
        auto spans = _isLiteral ? std::vector<TextSpan>{{DecodeUtf8(_text)}} : ParseRichText(_text);
        // Runs when the cache is built, so a wrong name is logged once for each new text and not
        // at each drawing.
        ReportUnknownPictures(spans, look.Pictures);
        ShapedText text(std::move(spans), look.Font);
        const Vector2 extent = TextLayout::Measure(text, look, INFINITY);
        _cache = std::make_unique<Cache>(std::move(text), extent);
    }
    return *_cache;
}

} // namespace Vesperlock::Engine
