/*
 * Names the store's failure codes by position in an array, in enumerator order, and finds a
 * product by walking whatever `Products()` returns.
 */
#include "Engine/Services/IStoreService.h"

#include "Engine/Core/Error.h"

#include <array>

namespace Vesperlock::Engine {

std::string_view NameOf(StoreInitializationFailure reason) {
    constexpr std::array Names{"PurchasingUnavailable", "NoProductsAvailable"};
    return Names.at(static_cast<size_t>(reason));
}

std::string_view NameOf(PurchaseFailure reason) {
    constexpr std::array Names{"ProductUnavailable", "UserCancelled", "PaymentDeclined"};
    return Names.at(static_cast<size_t>(reason));
}

// With `LocalStore` the result refers into the list that `Initialize` clears and refills, so it
// must not be kept across that call.
const StoreProduct& IStoreController::ProductWithId(std::string_view id) const {
    for (const StoreProduct& product : Products()) {
        if (product.Definition.Id == id) {
            return product;
        }
    }
    throw Error("The store has no product '{}'", id);
}

} // namespace Vesperlock::Engine
