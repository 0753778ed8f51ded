#pragma once

#include "Engine/Services/IStoreService.h"
#include "General/Data/Bank/IBankPurchaseProcessor.h"

namespace Vesperlock::inline General::inline Data {

/// Sells through the run's store service, to which it hands the offers once they are loaded. It asks only once: after
/// a failure the bank stays closed for the run.
class BankPurchaseProcessor final : public Engine::Object,
                                    public IBankPurchaseProcessor,
                                    public Engine::IStoreListener {
public:
    BankPurchaseProcessor();

    bool Initialized() const override { return _storeController != nullptr; }
    void Purchase(const OfferData& offerData) override;
    void UpdatePriceMetadata(OfferData& offerData) override;

    void OnInitialized(Engine::IStoreController& controller) override { _storeController = &controller; }
    void OnInitializeFailed(Engine::StoreInitializationFailure error) override;
    void OnInitializeFailed(Engine::StoreInitializationFailure error, std::string_view message) override;
    Engine::PurchaseProcessing ProcessPurchase(const Engine::StoreProduct& product) override;
    void OnPurchaseFailed(const Engine::StoreProduct& product, Engine::PurchaseFailure reason) override;

private:
    void OnGameLoaded();
    /// Null, with a line in the log, while the store is not initialised.
    const Engine::StoreProduct* ProductOf(const OfferData& offerData) const;

    Engine::IStoreController* _storeController = nullptr;
};

} // namespace Vesperlock::inline General::inline Data
