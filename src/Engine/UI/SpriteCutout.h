#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Vesperlock::Engine {

class DrawList;
class Sprite;

/// What is left of a sprite, or of plain colour, after up to two straight cuts. Points run from 0 to 1 across it.
class SpriteCutout {
public:
    explicit SpriteCutout(const Sprite* sprite);

    /// Cuts along the line through `point` and keeps the side that `normal` points to.
    void Keep(Vector2 point, Vector2 normal);
    /// `area` is where the whole sprite would lie.
    void Draw(DrawList& list, const Rect& area) const;

private:
    static constexpr size_t MaxCorners = 6;

    const Sprite* _sprite;
    Rect _trim;
    std::array<Vector2, MaxCorners> _corners{};
    size_t _count = 4;
};

} // namespace Vesperlock::Engine
