#include "Engine/Text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::Engine {
namespace {

/// Pixels of the rasterized glyph along one texel. Odd, so that a texel's centre is a pixel's centre.
constexpr int Detail = 3;
constexpr int Margin = DistanceField::Reach * Detail;

/// Finds the distance from a pixel to the glyph's ink, or to the blank around it, in two passes: along every row, then
/// across the rows. Only texel centres are ever asked for, so only their columns are kept.
class DistanceSearch {
public:
    DistanceSearch(const GlyphBitmap& bitmap, Vector2Int texels, bool seeksInk)
        : _size(texels * Detail), _squares(static_cast<size_t>(texels.x * _size.y)) {
        std::vector<float> row(static_cast<size_t>(_size.x));
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                const float ink = Coverage(bitmap, Vector2Int(x, y) - Margin);
                const float share = seeksInk ? ink : 1 - ink;
                // The less of a pixel is what we seek, the further beyond its centre the edge runs.
                row[static_cast<size_t>(x)] = share > 0 ? 1 - share : Far;
            }
            Sweep(row.begin(), row.end());
            Sweep(row.rbegin(), row.rend());
            for (int column = 0; column < texels.x; ++column) {
                const float distance = row[static_cast<size_t>(Centre(column))];
                _squares[IndexOf(column, y)] = distance * distance;
            }
        }
    }

    /// In pixels.
    float From(Vector2Int texel) const {
        const int y = Centre(texel.y);
        float nearest = _squares[IndexOf(texel.x, y)];
        for (int step = 1; step <= Margin && static_cast<float>((step - 1) * (step - 1)) < nearest; ++step) {
            for (const int other : {std::max(y - step, 0), std::min(y + step, _size.y - 1)}) {
                nearest = std::min(nearest, Across(_squares[IndexOf(texel.x, other)], static_cast<float>(step)));
            }
        }
        return std::sqrt(nearest);
    }

private:
    static constexpr float Far = 1000;

    static int Centre(int texel) { return texel * Detail + Detail / 2; }

    static float Coverage(const GlyphBitmap& bitmap, Vector2Int pixel) {
        if (pixel.x < 0 || pixel.y < 0 || pixel.x >= bitmap.Size.x || pixel.y >= bitmap.Size.y) {
            return 0;
        }
        const int index = pixel.y * bitmap.Size.x + pixel.x;
        return static_cast<float>(bitmap.Coverage[static_cast<size_t>(index)]) / 255;
    }

    static void Sweep(auto pixel, auto end) {
        for (float last = Far; pixel != end; ++pixel) {
            last = *pixel = std::min(*pixel, last + 1);
        }
    }

    /// Less than a pixel along a row means a partly covered pixel straight above or below, whose edge lies further on.
    static float Across(float alongSquared, float rows) {
        const float distance = alongSquared < 1 ? rows + std::sqrt(alongSquared) : 0;
        return alongSquared < 1 ? distance * distance : alongSquared + rows * rows;
    }

    size_t IndexOf(int column, int y) const {
        const int index = column * _size.y + y;
        return static_cast<size_t>(index);
    }

    Vector2Int _size;
    std::vector<float> _squares;
};

} // namespace

DistanceField DistanceField::Of(const Font& font, uint32_t glyph) {
    const GlyphBitmap bitmap = font.Rasterize(glyph, TexelsPerEm * Detail);
    if (bitmap.Coverage.empty()) {
        return {};
    }
    DistanceField field{.Size = (bitmap.Size + Detail - 1) / Detail + 2 * Reach};
    const Vector2 lowerLeft(bitmap.Corner.x - Margin, bitmap.Corner.y + Margin - field.Size.y * Detail);
    field.Bounds = {lowerLeft / float{TexelsPerEm * Detail}, Vector2(field.Size) / float{TexelsPerEm}};

    const DistanceSearch ink(bitmap, field.Size, true);
    const DistanceSearch blank(bitmap, field.Size, false);
    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            // Each search measures to the centre of the first pixel wholly beyond the edge, half a pixel too far.
            const float outside = ink.From({x, y});
            const float depth = outside > 0 ? 0.5f - outside : blank.From({x, y}) - 0.5f;
            const float level = std::clamp(0.5f + 0.5f * depth / Margin, 0.0f, 1.0f);
            field.Texels.push_back(static_cast<uint8_t>(RoundToInt(level * 255)));
        }
    }
    return field;
}

} // namespace Vesperlock::Engine
