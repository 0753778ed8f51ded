/*
 * Connects the offers to the run's store service. The game-loaded signal starts it: every offer
 * that the collection returns is registered under its Google Play id, and the store later answers
 * through the listener callbacks. OnInitialized supplies the controller that purchases and price
 * updates both need, and until then ProductOf stops them. A finished purchase comes back through
 * ProcessPurchase, which finds the offer by product id and announces it with a signal.
 */
#include "General/Data/Bank/BankPurchaseProcessor.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Services.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {
namespace {

Engine::ProductType ProductTypeOf(OfferData::OfferType type) {
    switch (type) {
    case OfferData::OfferType::Consumable:
        return Engine::ProductType::Consumable;
    case OfferData::OfferType::NonConsumable:
        return Engine::ProductType::NonConsumable;
    case OfferData::OfferType::Subscription:
        return Engine::ProductType::Subscription;
    }
    // The switch covers all three types, so only a value outside the enum gets here.
    throw Engine::Error("Undefined offer type");
}

} // namespace

BankPurchaseProcessor::BankPurchaseProcessor() {
    // The store needs the product ids of the offers, so its setup waits for this signal.
    SignalsManager::Instance().AddListener<GameLoadedSignal, &BankPurchaseProcessor::OnGameLoaded>(this);
}

void BankPurchaseProcessor::Purchase(const OfferData& offerData) {
    // Without a controller this does nothing more, because ProductOf has already logged the error.
    if (const auto* product = ProductOf(offerData)) {
        _storeController->InitiatePurchase(*product);
    }
}

void BankPurchaseProcessor::UpdatePriceMetadata(OfferData& offerData) {
    if (const auto* product = ProductOf(offerData)) {
        // A price that prints as 4.99 with the code USD becomes "4.99 USD".
        offerData.SetPriceMetadata(fmt::format("{} {}", product->LocalizedPrice.ToString(), product->ISOCurrencyCode));
    }
}

void BankPurchaseProcessor::OnInitializeFailed(Engine::StoreInitializationFailure error) {
    // Only logs. The controller pointer is not touched, so Initialized() stays false if no
    // controller has arrived.
    Engine::Log::Error("Can't initialize bank purchases: {}", NameOf(error));
}

void BankPurchaseProcessor::OnInitializeFailed(Engine::StoreInitializationFailure error, std::string_view message) {
    Engine::Log::Error("Can't initialize bank purchases: {} ({})", NameOf(error), message);
}

Engine::PurchaseProcessing BankPurchaseProcessor::ProcessPurchase(const Engine::StoreProduct& product) {
    const OfferData* offer = OffersCollection::Instance().GetOfferByProductId(product.Definition.Id);
    if (offer == nullptr) {
        // Throwing leaves the function before Complete is returned and before any signal is sent.
        throw Engine::Error("Undefined offerData with id: {}", product.Definition.Id);
    }
    // Sent before Complete is returned, and with the store's own price data, so listeners need not
    // look the product up again.
    SignalsManager::Instance().Send(OfferPurchasedSignal{.OfferId = offer->Id(),
                                                         .LocalizedPrice = product.LocalizedPrice,
                                                         .LocalizedPriceString = product.LocalizedPriceString,
                                                         .ISOCurrencyCode = product.ISOCurrencyCode});
    return Engine::PurchaseProcessing::Complete;
}

void BankPurchaseProcessor::OnPurchaseFailed(const Engine::StoreProduct& /*product*/, Engine::PurchaseFailure reason) {
    Engine::Log::Error("Can't process purchase: {}", NameOf(reason));
}

void BankPurchaseProcessor::OnGameLoaded() {
    std::vector<OfferData*> offers;
    OffersCollection::Instance().GetOffers(offers);
    std::vector<Engine::ProductDefinition> products;
    products.reserve(offers.size());
    for (const OfferData* offer : offers) {
        // The same Google Play id is used by ProductOf for the lookup, so the two must stay in
        // step.
        products.push_back({.Id = offer->GooglePlayProductId(), .Type = ProductTypeOf(offer->Type())});
    }
    // Passes this object as the listener, so it has to outlive the store's callbacks.
    Engine::Services::Current().Store->Initialize(this, std::move(products));
}

const Engine::StoreProduct* BankPurchaseProcessor::ProductOf(const OfferData& offerData) const {
    if (!Initialized()) {
        Engine::Log::Error("The store controller is not initialized");
        return nullptr;
    }
    // The address of a reference is not null, so callers can read null as "not initialized" alone.
    return &_storeController->ProductWithId(offerData.GooglePlayProductId());
}

} // namespace Vesperlock::inline General::inline Data
