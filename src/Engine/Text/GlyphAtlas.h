#pragma once

#include "Engine/Render/Texture.h"

#include <deque>
#include <map>

namespace Vesperlock::Engine {

class Font;

/// The distance fields of the glyphs drawn so far. Each is made once and serves every size.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a glyph without ink.
        const Texture* Page = nullptr;
        /// Around the pen, in ems.
        Rect Bounds;
        Rect Uv;
    };

    const Entry& Get(const Font& font, uint32_t glyph);

private:
    Entry Add(const Font& font, uint32_t glyph);
    /// Room on the last page, which is filled in rows.
    Vector2Int Reserve(Vector2Int size);

    std::map<std::pair<const Font*, uint32_t>, Entry> _entries;
    std::deque<AlphaTexture> _pages;
    Vector2Int _next{};
    int _rowHeight = 0;
};

} // namespace Vesperlock::Engine
