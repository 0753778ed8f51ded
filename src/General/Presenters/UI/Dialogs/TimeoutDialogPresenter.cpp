/*
 * Offers extra time when LocationTimeoutSignal arrives. The handler collects the figures of the
 * offer, acts as a parameter provider just while the texts are formatted, and then shows the
 * dialog. The player either uses the booster, which buys the item first if none is held, or
 * cancels, which fails the location. The item shown and counted is taken from the booster's own
 * requirement, so texts, icon and payment refer to the same item.
 */
#include "General/Presenters/UI/Dialogs/TimeoutDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/ProductsCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/ProductData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

#include <fmt/core.h>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
namespace {

// These button terms are fixed in code, while the description terms come from the content through
// the schema.
constexpr std::string_view UseTerm = "Dialog.Timeout.Use";
constexpr std::string_view BuyAndUseTerm = "Dialog.Timeout.BuyAndUse";

} // namespace

void TimeoutDialogPresenter::Describe(Engine::Schema<TimeoutDialogPresenter>& schema) {
    using Self = TimeoutDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("descriptionLabel", &Self::_descriptionLabel);
    schema.Field("useButtonLabel", &Self::_useButtonLabel);
    schema.Field("extraTimeItemCountLabel", &Self::_extraTimeItemCountLabel);
    schema.Field("itemImage", &Self::_itemImage);
    schema.Term("descriptionTerm", &Self::_descriptionTerm);
    schema.Term("descriptionHasItemsTerm", &Self::_descriptionHasItemsTerm);
    schema.Term("extraTimeItemCountTerm", &Self::_extraTimeItemCountTerm);
    schema.Id<ItemData>("gemItemId", &Self::_gemItemId);
    schema.Id<ItemData>("coinItemId", &Self::_coinItemId);
    schema.Id<ExtraTimeBoosterData>("extraTimeBoosterId", &Self::_extraTimeBoosterId);
    schema.Id<ProductData>("extraTimeProductId", &Self::_extraTimeProductId);
    schema.Action("UseBooster", &Self::UseBooster);
    schema.Action("Cancel", &Self::Cancel);
}

void TimeoutDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<LocationTimeoutSignal, &TimeoutDialogPresenter::OnLocationTimeout>(this);
}

// The provider is added and the figures are written before the first Format call, since formatting
// asks GetParameterValue for them.
void TimeoutDialogPresenter::OnLocationTimeout() {
    Engine::Localization::AddParameterProvider(*this);
    FillTranslationParams();

    const ItemData& extraTimeItem = ExtraTimeItem();
    _itemImage->SetSprite(extraTimeItem.Icon());
    _extraTimeItemCountLabel->SetText(Engine::Localization::Format(_extraTimeItemCountTerm));
    // One count decides both texts: with 0 items the description is _descriptionTerm and the
    // button says buy and use, with 1 or more it is _descriptionHasItemsTerm and the plain use
    // button.
    const bool hasItems = extraTimeItem.Count() > 0;
    const std::string& description = hasItems ? _descriptionHasItemsTerm : _descriptionTerm;
    _descriptionLabel->SetText(
        Engine::Localization::Format(LocationsCollection::Instance().ActiveLocationTerm(description)));
    _useButtonLabel->SetText(Engine::Localization::Format(hasItems ? UseTerm : BuyAndUseTerm));

    // GetParameterValue answers every name, if only with an empty text, so the dialog must not
    // stay registered once its own texts are done.
    Engine::Localization::RemoveParameterProvider(*this);
    Show();
}

// Writes the current figures over those of the last timeout. The keys are the names that texts can
// ask for, so renaming one here leaves the text that uses it with an empty value.
void TimeoutDialogPresenter::FillTranslationParams() {
    const ProductData& product = Product();
    const auto countOf = [](int itemId) { return ItemsCollection::Instance().Require(itemId).Count(); };
    _translationParams["count"] = fmt::format("{}", ExtraTimeItem().Count());
    _translationParams["productCurrency"] = product.Requirement()->Item().Name();
    _translationParams["productPrice"] = fmt::format("{}", product.Requirement()->Count());
    _translationParams["bonusTime"] = fmt::format("{}", Booster().ExtraTime());
    _translationParams["gemsCount"] = fmt::format("{}", countOf(_gemItemId));
    _translationParams["coinsCount"] = fmt::format("{}", countOf(_coinItemId));
}

std::optional<std::string> TimeoutDialogPresenter::GetParameterValue(std::string_view name) {
    const auto found = _translationParams.find(name);
    return found != _translationParams.end() ? found->second : std::string();
}

// Runs in two payments: the product's price if no item is held, then the booster's own
// requirement. If the product gives 3 items and the booster asks for 1, the count goes from 0 to 3
// and then to 2.
void TimeoutDialogPresenter::UseBooster() {
    ErrorData error;
    // Whoever still has an extra-time item uses it; only a player with none buys one.
    if (ExtraTimeItem().Count() <= 0) {
        const ProductData& product = Product();
        // The withdrawal reports failure through its result and the error. On a refusal nothing is
        // granted and the dialog stays open, so the player can still cancel.
        if (!product.Requirement()->Withdraw(error)) {
            ShowRefusal(error);
            return;
        }
        ItemsCollection::Instance()
            .Require(product.Reward()->ItemId())
            .ChangeCount(product.Reward()->Count(), "Bought a booster from the timeout dialogue.");
    }
    // Withdrawn also right after a purchase, because buying only adds the item and does not start
    // the booster.
    if (!Booster().Requirement().Withdraw(error)) {
        ShowRefusal(error);
        return;
    }
    // Sent only once the payment has gone through, so listeners can apply the extra time without
    // charging for it.
    SignalsManager::Instance().Send(UseBoosterSignal{.BoosterId = _extraTimeBoosterId});
    Hide();
}

void TimeoutDialogPresenter::Cancel() {
    SignalsManager::Instance().Send(LocationFailedSignal{.ShowNotificationDialog = true});
    Hide();
}

// The reference cast throws std::bad_cast if the configured id belongs to another kind of booster.
ExtraTimeBoosterData& TimeoutDialogPresenter::Booster() const {
    return dynamic_cast<ExtraTimeBoosterData&>(BoostersCollection::Instance().Require(_extraTimeBoosterId));
}

ItemData& TimeoutDialogPresenter::ExtraTimeItem() const {
    return Booster().Requirement().Item();
}

// Looked up by id on each call, like the booster, so the dialog keeps no pointer to the data.
ProductData& TimeoutDialogPresenter::Product() const {
    return ProductsCollection::Instance().Require(_extraTimeProductId);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
