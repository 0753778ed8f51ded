#pragma once

#include "General/Data/BaseData.h"

namespace Vesperlock::inline General::inline Config {

/// The base of every tuning asset. `ConfigsCollection` holds one of each concrete type.
class ConfigData : public BaseData {
protected:
    ConfigData() = default;
};

} // namespace Vesperlock::inline General::inline Config
