/*
 * Makes a glyph's distance field on the first request, packs it into a texture page and answers
 * later requests from the map. Entries point to pages and callers receive references to entries,
 * so both containers must be ones that grow without moving their elements.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Text/DistanceField.h"

namespace Vesperlock::Engine {
namespace {

/// Holds both alphabets in all three fonts, so that text rarely needs a second batch.
constexpr Vector2Int PageSize{2048, 1024};

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, uint32_t glyph) {
    const std::pair key(&font, glyph);
    const auto known = _entries.find(key);
    // A glyph without ink is stored too, so it is not rasterized again.
    return (known != _entries.end() ? known : _entries.emplace(key, Add(font, glyph)).first)->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph) {
    const DistanceField field = DistanceField::Of(font, glyph);
    if (field.Texels.empty()) {
        return {};
    }
    const Vector2Int corner = Reserve(field.Size);
    AlphaTexture& page = _pages.back();
    page.Write(corner, field.Size, field.Texels);
    return {.Page = &page, .Bounds = field.Bounds, .Uv = page.Uv(corner, field.Size)};
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    if (_next.x + size.x > PageSize.x) {
        // The new row starts below the tallest field of the last: at (2000, 160) with a row height
        // of 80, a field 60 wide moves to (0, 240).
        _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    }
    if (_pages.empty() || _next.y + size.y > PageSize.y) {
        _pages.emplace_back(PageSize);
        _next = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_next, _next + Vector2Int(size.x, 0));
}

} // namespace Vesperlock::Engine
