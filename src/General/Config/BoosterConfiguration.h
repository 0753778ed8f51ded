#pragma once

#include "Engine/Content/Schema.h"

namespace Vesperlock::inline General::inline Config {

/// A booster's item and its price, as a configuration can list them.
struct BoosterConfiguration {
    static void Describe(Engine::Schema<BoosterConfiguration>& schema) {
        schema.Field("item", &BoosterConfiguration::Item);
        schema.Field("price", &BoosterConfiguration::Price);
    }

    std::string Item;
    int Price = 0;
};

} // namespace Vesperlock::inline General::inline Config
