#pragma once

#include "Engine/Core/WaitInstruction.h"

namespace Vesperlock::inline General::inline WaitInstructions {

/// A pause in the instruction queue. Its first ask already takes a frame off.
using Delay = Engine::Seconds;

} // namespace Vesperlock::inline General::inline WaitInstructions
