#pragma once

#include <cstdint>
#include <vector>

namespace Vesperlock::Baker {

struct Size {
    int Width = 0;
    int Height = 0;

    int Area() const { return Width * Height; }
};

/// In pixels, y downward.
struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// Premultiplied.
struct Pixel {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;
};

/// Rows of pixels, top first.
struct Image {
    explicit Image(Size size) : Width(size.Width), Height(size.Height), Pixels(static_cast<std::size_t>(size.Area())) {}

    Pixel& At(int x, int y) { return Pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return Pixels[Index(x, y)]; }

    bool IsOpaque() const;
    /// The smallest rectangle round all that is visible; the first pixel when nothing is.
    Rect VisibleBounds() const;
    Image Cropped(const Rect& rect) const;
    /// Copies the source here and repeats its edge pixels outward, so that filtering never picks up a neighbour.
    void Paste(const Image& source, int x, int y, int extrusion);

    int Width;
    int Height;
    std::vector<Pixel> Pixels;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x);
    }
};

} // namespace Vesperlock::Baker
