/*
 * Throws the error for a failed id lookup, outside the template that calls it.
 */
#include "General/Data/Collection.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::inline General::inline Data {

void ThrowMissingRecord(const std::type_info& type, int id) {
    throw Engine::Error("Could not find {} with id {}", Engine::TypeName(type), id);
}

} // namespace Vesperlock::inline General::inline Data
