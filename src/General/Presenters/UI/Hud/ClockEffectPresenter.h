#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Signals {
struct UseBoosterSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The clock that swells and fades, its hand turning back, when the player buys extra time.
class ClockEffectPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<ClockEffectPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    void Reset() const;

    int _extraTimeBoosterId = 0;
    Engine::Handle<Engine::CanvasGroup> _bodyCanvasGroup;
    Engine::Handle<Engine::RectTransform> _bodyTransform;
    Engine::Handle<Engine::RectTransform> _arrowTransform;
    float _finalClockScale = 2;
    float _animationDuration = 1;
    int _effectAudioRecordId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
