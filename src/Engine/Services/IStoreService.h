#pragma once

#include "Engine/Core/Decimal.h"
#include "Engine/Core/Handle.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vesperlock::Engine {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure { ProductUnavailable, UserCancelled, PaymentDeclined };
enum class PurchaseProcessing { Complete, Pending };

std::string_view NameOf(StoreInitializationFailure reason);
std::string_view NameOf(PurchaseFailure reason);

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct StoreProduct {
    ProductDefinition Definition;
    Decimal LocalizedPrice;
    std::string LocalizedPriceString;
    std::string ISOCurrencyCode;
};

/// A store that is ready to sell.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual std::span<const StoreProduct> Products() const = 0;
    /// The outcome reaches the listener on a later frame.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;

    /// Raises an error for an id that the store was not initialised with.
    const StoreProduct& ProductWithId(std::string_view id) const;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure error) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure error, std::string_view message) = 0;
    virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

/// Purchases for real money.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    /// Answers on a later frame, through one of the listener's callbacks.
    virtual void Initialize(Handle<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;
};

} // namespace Vesperlock::Engine
