/*
 * Computes the initial window size and the viewport inside the window, and converts window
 * positions to points relative to that viewport.
 */
#include "Engine/Host/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::Engine {

Vector2Int WindowLayout::SizeFor(Vector2Int desktop) {
    constexpr Vector2Int Shape{9, 16};
    constexpr int MaxMultiple = 120;
    // A 1920x1080 desktop leaves 1728x972, room for 192 by 60 multiples of the shape; the smaller
    // gives 540x960.
    const Vector2Int room = desktop * 9 / 10 / Shape;
    return Shape * std::clamp(std::min(room.x, room.y), 1, MaxMultiple);
}

WindowLayout::WindowLayout(Vector2Int size, Vector2Int pixelSize)
    : _size(glm::max(size, 1)), _pixelSize(glm::max(pixelSize, 1)) {
    // At 1600x900 pixels the width is 675, with the left edge at 462.
    const float width = std::min(_pixelSize.x, std::ceil(_pixelSize.y * 3 / 4));
    _viewport = {.Min = {std::floor((_pixelSize.x - width) / 2), 0}, .Size = {width, _pixelSize.y}};
}

Vector2 WindowLayout::FromShare(Vector2 share) const {
    return Vector2(share.x, 1 - share.y) * _pixelSize - _viewport.Min;
}

} // namespace Vesperlock::Engine
