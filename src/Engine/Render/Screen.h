#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Vesperlock::Engine {

/// The area the game is shown in, in pixels from its lower left corner. The host or a test sets it.
class Screen {
public:
    static Screen& Current();

    Vector2Int Size() const { return _size; }
    /// At least one pixel each way.
    void SetSize(Vector2Int size) { _size = glm::max(size, 1); }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

    /// The part that no notch or rounded corner hides: all of it unless set.
    Rect SafeArea() const { return _safeArea.value_or(Rect{.Size = _size}); }
    void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }

private:
    Vector2Int _size{1080, 1920};
    std::optional<Rect> _safeArea;
};

} // namespace Vesperlock::Engine
