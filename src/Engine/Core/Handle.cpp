/*
 * Raises the error for every Handle type from one function outside the template.
 */
#include "Engine/Core/Handle.h"

#include "Engine/Core/Error.h"

namespace Vesperlock::Engine::Detail {

void ThrowEmptyHandle() {
    throw Error("A reference is empty: its object was never set or is gone");
}

} // namespace Vesperlock::Engine::Detail
