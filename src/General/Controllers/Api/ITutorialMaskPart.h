#pragma once

namespace Vesperlock::Engine {
class Collider;
}

namespace Vesperlock::inline General::inline Controllers {

/// A part of the tutorial's shade that has a collider of its own.
class ITutorialMaskPart {
public:
    virtual ~ITutorialMaskPart() = default;
    virtual Engine::Collider* MaskCollider() const = 0;
};

} // namespace Vesperlock::inline General::inline Controllers
