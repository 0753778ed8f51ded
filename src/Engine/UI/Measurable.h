#pragma once

#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

/// Something that knows the size it would like, in canvas units. Widths are settled before heights.
class IMeasurable {
public:
    virtual ~IMeasurable() = default;
    virtual float PreferredWidth() const = 0;
    /// At the rectangle's present width.
    virtual float PreferredHeight() const = 0;
};

} // namespace Vesperlock::Engine
