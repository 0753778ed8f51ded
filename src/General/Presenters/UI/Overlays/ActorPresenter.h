#pragma once

#include "General/Presenters/Presenter.h"
#include "General/Presenters/UI/FadingCanvas.h"

namespace Vesperlock::Engine {
class Label;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ActorData;
}

namespace Vesperlock::inline General::inline Signals {
struct HideActorSignal;
struct ShowActorSignal;
} // namespace Vesperlock::inline General::inline Signals

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The figure of an actor that slides in beside the dialog in which they speak.
class ActorPresenter final : public Presenter<ActorData> {
public:
    static void Describe(Engine::Schema<ActorPresenter>& schema);

private:
    void OnWake() override;
    void OnShowActor(const ShowActorSignal& signal);
    void OnHideActor(const HideActorSignal& signal);

    int _actorData = 0;
    Engine::Handle<Engine::RectTransform> _actorTransform;
    Engine::Handle<Engine::Label> _nameLabel;

    FadingCanvas _canvas;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
