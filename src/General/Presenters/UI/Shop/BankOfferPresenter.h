#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class OfferData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// One real-money offer of the bank. Its price comes from the store, a while after it is asked for.
class BankOfferPresenter final : public Presenter<OfferData> {
public:
    static void Describe(Engine::Schema<BankOfferPresenter>& schema);

    void Purchase() const;

private:
    void OnDataChanged() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePrice() const;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Image> _loadingIndicatorImage;
    Engine::Handle<Engine::Label> _offerCountLabel;
    Engine::Handle<Engine::Label> _priceLabel;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
