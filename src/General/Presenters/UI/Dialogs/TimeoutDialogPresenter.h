#pragma once

#include "Engine/Localization/Parameters.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ExtraTimeBoosterData;
class ItemData;
class ProductData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// When a location's time is up: wind the clock on with the extra-time booster, buying one first if none is left,
/// or give up.
class TimeoutDialogPresenter final : public DialogPresenter, public Engine::IParameterProvider {
public:
    static void Describe(Engine::Schema<TimeoutDialogPresenter>& schema);

    void UseBooster();
    void Cancel();

    /// The figures of the offer; the empty text for any other name.
    std::optional<std::string> GetParameterValue(std::string_view name) override;

private:
    void OnWake() override;
    void OnLocationTimeout();
    void FillTranslationParams();
    ExtraTimeBoosterData& Booster() const;
    ItemData& ExtraTimeItem() const;
    ProductData& Product() const;

    Engine::Handle<Engine::Label> _descriptionLabel;
    Engine::Handle<Engine::Label> _useButtonLabel;
    Engine::Handle<Engine::Label> _extraTimeItemCountLabel;
    Engine::Handle<Engine::Image> _itemImage;
    /// For a player who has no extra-time item and would buy one.
    std::string _descriptionTerm;
    std::string _descriptionHasItemsTerm;
    std::string _extraTimeItemCountTerm;
    int _gemItemId = 0;
    int _coinItemId = 0;
    int _extraTimeBoosterId = 0;
    /// Sells the extra-time item.
    int _extraTimeProductId = 0;

    Engine::TextParameters _translationParams{{"count", ""},     {"productCurrency", ""}, {"productPrice", ""},
                                              {"bonusTime", ""}, {"gemsCount", ""},       {"coinsCount", ""}};
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
