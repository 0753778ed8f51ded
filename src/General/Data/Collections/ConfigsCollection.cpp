/*
 * Enters each configuration both in the base registry and in an index by type. `Require` matches
 * the exact type, which is what makes the unchecked downcast in `GetConfig` valid.
 */
#include "General/Data/Collections/ConfigsCollection.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

void ConfigsCollection::Add(ConfigData* element) {
    Collection::Add(element);
    _data.Add(*element);
}

const Engine::Object& ConfigsCollection::Require(const std::type_info& type) const {
    const Engine::Object* config = _data.Find(type);
    if (config == nullptr) {
        throw Engine::Error("Required config not found: {0}", Engine::FullTypeName(type));
    }
    return *config;
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
