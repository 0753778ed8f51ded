#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::inline General::inline Signals {

struct ShowSettingsDialogSignal : ISignal {};

} // namespace Vesperlock::inline General::inline Signals
