#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Drop {

/// Has no behaviour; the drop of a failed attempt is discarded by `LocationStateSystem`.
class CleanupDropSystem final : public System {};

} // namespace Vesperlock::inline General::inline Systems::inline Drop
