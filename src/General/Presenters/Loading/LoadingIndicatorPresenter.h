#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The progress bar of the first load. Its object carries a canvas group.
class LoadingIndicatorPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LoadingIndicatorPresenter>& schema);

private:
    void OnWake() override;
    void OnLoadingProgressChanged() const;
    void OnGameLoaded();
    void ShowProgress(float progress) const;

    Engine::Handle<Engine::RectTransform> _maskTransform;
    float _maxWidth = 0;
    Engine::Handle<Engine::Image> _indicatorImage;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
