/*
 * Declares a panel bound to two item records, which it looks up anew each time it is enabled and
 * listens to until it is disabled.
 */
#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The player's coins and gems.
class FundsPanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<FundsPanelPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCount() const;

    Engine::Handle<Engine::Image> _coinIconImage;
    Engine::Handle<Engine::Image> _gemIconImage;
    Engine::Handle<Engine::Label> _coinCountLabel;
    Engine::Handle<Engine::Label> _gemCountLabel;

    // Null before the first enabling or when the lookup finds no item; UpdateCount may run only
    // while both are set.
    ItemData* _coinItemData = nullptr;
    ItemData* _gemItemData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
