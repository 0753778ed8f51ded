/*
 * Registers the service types that have a `Describe` schema, in a single call.
 */
#include "Engine/Services/ServiceTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Services/Local/PlaceholderVideo.h"
#include "Engine/Services/Local/PriceList.h"
#include "Engine/Services/RewardedVideoOffer.h"

namespace Vesperlock::Engine {

void AddServiceTypes(TypeRegistry& types) {
    types.Add<PlaceholderVideo, PriceList, RewardedVideoOffer>();
}

} // namespace Vesperlock::Engine
