#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Vesperlock::Engine {

/// Where in its window the game is shown: all over it, or between two bars when it is wider than 3:4.
class WindowLayout {
public:
    /// A portrait window that leaves room for its frame on a desktop of that size.
    static Vector2Int SizeFor(Vector2Int desktop);

    /// The window in the desktop's units and in pixels, which differ on a dense display.
    WindowLayout(Vector2Int size, Vector2Int pixelSize);

    /// In pixels from the window's lower left corner.
    const Rect& Viewport() const { return _viewport; }

    /// From a share of the window, counted from its upper left corner, to a point of the game's screen.
    Vector2 FromShare(Vector2 share) const;
    /// The same from the desktop's units.
    Vector2 FromUnits(Vector2 point) const { return FromShare(point / _size); }
    bool IsOnScreen(Vector2 screenPoint) const { return Rect{.Size = _viewport.Size}.Contains(screenPoint); }

private:
    Vector2 _size;
    Vector2 _pixelSize;
    Rect _viewport;
};

} // namespace Vesperlock::Engine
