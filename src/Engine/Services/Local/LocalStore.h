#pragma once

#include "Engine/Services/IStoreService.h"

#include <functional>
#include <optional>

namespace Vesperlock::Engine {

/// A store that takes no money: it sells every product on the next frame, priced in the test currency XTS from
/// services/store.yaml.
class LocalStore final : public Object, public IStoreService, public IStoreController {
public:
    void Initialize(Handle<IStoreListener> listener, std::vector<ProductDefinition> products) override;
    std::span<const StoreProduct> Products() const override { return _products; }
    void InitiatePurchase(const StoreProduct& product) override;

    void FailInitialization(StoreInitializationFailure reason) { _initializationFailure = reason; }
    void FailNextPurchase(PurchaseFailure reason) { _purchaseFailure = reason; }

private:
    void AnswerLater(std::function<void(IStoreListener&)> answer);

    Handle<IStoreListener> _listener;
    std::vector<StoreProduct> _products;
    std::optional<StoreInitializationFailure> _initializationFailure;
    std::optional<PurchaseFailure> _purchaseFailure;
};

} // namespace Vesperlock::Engine
