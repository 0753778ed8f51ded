#include "Engine/Text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Vesperlock::Engine {
namespace {

/// Pixels of the rasterized glyph along one texel. Odd, so that a texel's centre is a pixel's centre.
constexpr int Detail = 3;
constexpr int Margin = DistanceField::Reach * Detail;

/// Finds how far a pixel is from the glyph's ink, or from the blank around it: first within each column, for all
/// pixels, and then across the columns, for those that are asked for.
class DistanceSearch {
public:
    DistanceSearch(const GlyphBitmap& bitmap, Vector2Int size, bool seeksInk)
        : _width(static_cast<size_t>(size.x)), _inColumn(_width * static_cast<size_t>(size.y), seeksInk ? Far : 0) {
        auto coverage = bitmap.Coverage.begin();
        for (int y = 0; y < bitmap.Size.y; ++y) {
            for (float& distance : Row(y + Margin).subspan(Margin, static_cast<size_t>(bitmap.Size.x))) {
                // The less of a pixel is what we seek, the further beyond its centre the edge runs.
                const int lacking = seeksInk ? 255 - *coverage++ : *coverage++;
                distance = lacking < 255 ? static_cast<float>(lacking) / 255 : Far;
            }
        }
        for (int y = 1; y < size.y; ++y) {
            Carry(Row(y - 1), Row(y));
        }
        for (int y = size.y - 1; y > 0; --y) {
            Carry(Row(y), Row(y - 1));
        }
    }

    /// In pixels, and no more than a little beyond the margin.
    float From(Vector2Int pixel) {
        const std::span<const float> row = Row(pixel.y);
        const auto x = static_cast<size_t>(pixel.x);
        float nearest = Squared(std::min(row[x], float{Margin + 1}));
        for (size_t step = 1; static_cast<float>(step * step) < nearest; ++step) {
            const float rise = std::min(row[x - std::min(step, x)], row[std::min(x + step, _width - 1)]);
            const auto run = static_cast<float>(step);
            // A rise below one pixel is a partly covered pixel in this very row, whose edge lies that much further on.
            nearest = std::min(nearest, rise < 1 ? Squared(run + rise) : Squared(run) + Squared(rise));
        }
        return std::sqrt(nearest);
    }

private:
    static constexpr float Far = 1000;

    static float Squared(float value) { return value * value; }

    static void Carry(std::span<const float> from, std::span<float> to) {
        for (size_t x = 0; x < to.size(); ++x) {
            to[x] = std::min(to[x], from[x] + 1);
        }
    }

    std::span<float> Row(int y) { return std::span(_inColumn).subspan(static_cast<size_t>(y) * _width, _width); }

    size_t _width;
    std::vector<float> _inColumn;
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

    DistanceSearch ink(bitmap, field.Size * Detail, true);
    DistanceSearch blank(bitmap, field.Size * Detail, false);
    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            const Vector2Int centre = Vector2Int(x, y) * Detail + Detail / 2;
            // Each search measures to the centre of the first pixel wholly beyond the edge, half a pixel too far.
            const float outside = ink.From(centre);
            const float depth = outside > 0 ? 0.5f - outside : blank.From(centre) - 0.5f;
            field.Texels.push_back(static_cast<uint8_t>(std::clamp(128 + 127.5f * depth / Margin, 0.0f, 255.0f)));
        }
    }
    return field;
}

} // namespace Vesperlock::Engine
