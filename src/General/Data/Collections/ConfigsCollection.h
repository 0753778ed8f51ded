#pragma once

#include "General/Config/ConfigData.h"
#include "General/Data/Collection.h"
#include "General/Data/Collections/RecordsByType.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

/// Holds one configuration of each concrete type.
class ConfigsCollection final : public Collection<ConfigsCollection, ConfigData> {
public:
    /// Raises an error when there is none of exactly that type.
    template <std::derived_from<ConfigData> T>
    const T& GetConfig() const {
        return static_cast<const T&>(Require(typeid(T)));
    }

    void Add(ConfigData* element) override;

private:
    const Engine::Object& Require(const std::type_info& type) const;

    RecordsByType _data;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
