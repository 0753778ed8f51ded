#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Vesperlock::Engine {

/// Pixels that were read back: premultiplied RGBA rows, the top one first.
struct Picture {
    Vector2Int Size{};
    std::vector<uint8_t> Pixels;

    /// Counted from the lower left, like screen points.
    Color At(int x, int y) const;

    /// The bytes of an image file. Neither keeps alpha: what is transparent comes out black.
    std::string EncodePng() const;
    std::string EncodeJpg() const;
    void SavePng(const std::string& path) const;
};

} // namespace Vesperlock::Engine
