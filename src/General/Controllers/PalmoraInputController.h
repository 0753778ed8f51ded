#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/PanRecognizer.h"
#include "Engine/Input/PinchRecognizer.h"
#include "Engine/Input/SwipeRecognizer.h"
#include "Engine/Input/TapRecognizer.h"

#include <array>

namespace Vesperlock::inline General::inline Controllers {

/// Turns the gestures made over the scene into input signals.
class PalmoraInputController final : public Engine::Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::array<Engine::GestureRecognizer*, 4> Recognizers();
    void OnTap(Engine::GestureState state);
    void OnPan(Engine::GestureState state);
    void OnSwipe(Engine::GestureState state);
    void OnScale(Engine::GestureState state);

    Engine::PanRecognizer _panRecognizer;
    Engine::PinchRecognizer _scaleRecognizer;
    Engine::TapRecognizer _tapRecognizer;
    Engine::SwipeRecognizer _swipeRecognizer;
};

} // namespace Vesperlock::inline General::inline Controllers
