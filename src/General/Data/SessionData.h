#pragma once

#include "Engine/Core/Object.h"

namespace Vesperlock::inline General::inline Data {

/// The base of every run-time blackboard. Nothing on one is saved.
class SessionData : public Engine::Object {};

} // namespace Vesperlock::inline General::inline Data
