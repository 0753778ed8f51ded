/*
 * Examines and copies rectangles of pixels: finds the visible part of an image, cuts it out and
 * pastes it elsewhere with a border of repeated edge pixels.
 */
#include "Baker/Art/Image.h"

#include <algorithm>

namespace Vesperlock::Baker {

bool Image::IsOpaque() const {
    return std::ranges::all_of(Pixels, [](const Pixel& pixel) { return pixel.Alpha == 255; });
}

Rect Image::VisibleBounds() const {
    // The bounds start inside out, so the first visible pixel sets all four, and right stays -1
    // when there is none.
    int left = Width;
    int top = Height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y).Alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? Rect{0, 0, 1, 1} : Rect{left, top, right - left + 1, bottom - top + 1};
}

Image Image::Cropped(const Rect& rect) const {
    Image cropped({rect.Width, rect.Height});
    for (int y = 0; y < rect.Height; ++y) {
        std::copy_n(&At(rect.X, rect.Y + y), rect.Width, &cropped.At(0, y));
    }
    return cropped;
}

void Image::Paste(const Image& source, int x, int y, int extrusion) {
    // The source must not be empty, and the target needs room for the extrusion on all sides. With
    // an extrusion of 2, rows -2 and -1 clamp to row 0.
    for (int row = -extrusion; row < source.Height + extrusion; ++row) {
        const Pixel* from = &source.At(0, std::clamp(row, 0, source.Height - 1));
        Pixel* to = std::fill_n(&At(x - extrusion, y + row), extrusion, from[0]);
        to = std::copy_n(from, source.Width, to);
        std::fill_n(to, extrusion, from[source.Width - 1]);
    }
}

} // namespace Vesperlock::Baker
