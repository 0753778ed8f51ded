/*
 * Throws the error of `Instance()` outside the template, naming the type without a live instance.
 */
#include "General/MonoSingleton.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::inline General {

void ThrowMissingInstance(const std::type_info& type) {
    throw Engine::Error("No {} is awake", Engine::TypeName(type));
}

} // namespace Vesperlock::inline General
