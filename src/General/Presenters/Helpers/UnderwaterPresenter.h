#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock {

/// Ripples the sprite on its object, which is drawn with the displacement material.
class UnderwaterPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UnderwaterPresenter>& schema);

private:
    void OnWake() override;
    void OnLateUpdate() override;

    const Engine::Sprite* _displaceTexture = nullptr;
    /// Waves per second.
    float _speed = 1;
    float _displacePower = 0.3f;

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    float _displaceTime = 0;
};

} // namespace Vesperlock
