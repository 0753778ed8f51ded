#pragma once

#include "General/Presenters/UI/FadingCanvas.h"
#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class CollectionData;
}

namespace Vesperlock::inline General::inline Signals {
struct ItemCollectedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// When a part of a collection never combined arrives, shows that collection's parts for a moment.
class CollectionPopupPresenter final : public UIPresenter<> {
public:
    static void Describe(Engine::Schema<CollectionPopupPresenter>& schema);

private:
    void OnWake() override;
    void OnDisable() override;
    void OnGameLoaded();
    void OnItemCollected(const ItemCollectedSignal& signal);

    Engine::Handle<Engine::RectTransform> _popupTransform;
    std::vector<Engine::Handle<Engine::Image>> _itemsImages;
    Engine::Color _normalColor;
    Engine::Color _noItemColor;
    float _animationDuration = 0.2f;
    Engine::Handle<Engine::Label> _titleLabel;

    std::vector<CollectionData*> _collections;
    FadingCanvas _canvas;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
