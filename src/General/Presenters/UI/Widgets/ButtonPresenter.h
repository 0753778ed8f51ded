#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {
class Button;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Gives the button on its object the game's colours and a click sound, and stills it while the game is locked.
class ButtonPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ButtonPresenter>& schema);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() const;
    void OnLockedStateChanged() const;

    int _soundAudioRecordId = 0;
    Engine::Handle<Engine::Button> _button;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
