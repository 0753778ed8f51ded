/*
 * Plays the part of a real store: `Initialize` prices the requested products at once, while its
 * outcome and that of each purchase go through `AnswerLater` to the listener. The two `Fail`
 * setters choose a failure to report instead of success.
 */
#include "Engine/Services/Local/LocalStore.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Request.h"
#include "Engine/Services/Local/PriceList.h"

namespace Vesperlock::Engine {
namespace {

constexpr const char* Currency = "XTS";

Decimal PriceOf(std::string_view productId) {
    const std::string file = "services/store.yaml";
    // Without the file, a default `PriceList` gives every product its built-in price of 99
    // hundredths.
    if (!ContentFiles::Locate(file)) {
        return PriceList().PriceOf(productId);
    }
    const Asset& list = AssetStore::Current().Load("services/store#Prices", {file});
    return dynamic_cast<const PriceList&>(list).PriceOf(productId);
}

} // namespace

void LocalStore::Initialize(Handle<IStoreListener> listener, std::vector<ProductDefinition> products) {
    _listener = listener;
    _products.clear();
    for (ProductDefinition& definition : products) {
        const Decimal price = PriceOf(definition.Id);
        _products.push_back({.Definition = std::move(definition),
                             .LocalizedPrice = price,
                             .LocalizedPriceString = fmt::format("{} {}", Currency, price.ToString()),
                             .ISOCurrencyCode = Currency});
    }
    // The failure is read when the answer runs and is not cleared, so it also holds for later
    // initialisations. The bare `this` is used only after `AnswerLater` has found the store alive.
    AnswerLater([this](IStoreListener& answered) {
        if (_initializationFailure) {
            answered.OnInitializeFailed(*_initializationFailure);
        } else {
            answered.OnInitialized(*this);
        }
    });
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
    // The failure is taken out at the call, so it hits this purchase alone. `product` is copied,
    // because the list it may refer into can be refilled before the answer runs.
    AnswerLater([product, failure = std::exchange(_purchaseFailure, std::nullopt)](IStoreListener& listener) {
        if (failure) {
            listener.OnPurchaseFailed(product, *failure);
        } else {
            listener.ProcessPurchase(product);
        }
    });
}

void LocalStore::AnswerLater(std::function<void(IStoreListener&)> answer) {
    RequestJob::Submit([store = Handle(this), answer = std::move(answer)] {
        // Either object can be gone by the time the job runs, and then the answer is dropped. The
        // listener is the one set at that moment, not at the request.
        if (store && store->_listener) {
            answer(*store->_listener);
        }
    });
}

} // namespace Vesperlock::Engine
