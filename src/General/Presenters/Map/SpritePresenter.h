#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {
class SpriteRenderer;
}

namespace Vesperlock::inline General::inline Presenters {

/// Makes the sprite on its object flare up and fade, through the "_Brightness" of its material.
class SpritePresenter final : public Engine::Component {
public:
    /// Two highlights in a row overlap.
    void Highlight(float duration);

private:
    void OnWake() override;
    void ApplyBrightness() const;

    float _brightness = 0;
    Engine::Handle<Engine::SpriteRenderer> _renderer;
};

} // namespace Vesperlock::inline General::inline Presenters
