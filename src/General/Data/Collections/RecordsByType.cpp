/*
 * Indexes records by their concrete type with a linear search, which `Add` also uses to refuse a
 * second one.
 */
#include "General/Data/Collections/RecordsByType.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

void RecordsByType::Add(Engine::Object& record) {
    if (Find(typeid(record)) != nullptr) {
        throw Engine::Error("There can be only one {}", Engine::TypeName(typeid(record)));
    }
    _records.push_back(&record);
}

Engine::Object* RecordsByType::Find(const std::type_info& type) const {
    for (Engine::Object* record : _records) {
        // `typeid` gives the record's dynamic type, so asking for a base class does not find a
        // derived record.
        if (typeid(*record) == type) {
            return record;
        }
    }
    return nullptr;
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
