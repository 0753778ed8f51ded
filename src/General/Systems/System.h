#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock::inline General::inline Systems {

/// The base of every rule component. A system acts only on the life cycle, the frame loop, signals and callbacks.
class System : public Engine::Component {};

} // namespace Vesperlock::inline General::inline Systems
