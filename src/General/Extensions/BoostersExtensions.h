#pragma once

#include "General/Data/BoosterData.h"

namespace Vesperlock::inline General::inline Extensions::BoostersExtensions {

/// Pays for the booster and makes it active, with a cool-down to follow. False when the player cannot pay.
bool Activate(BoosterData& boosterData);

} // namespace Vesperlock::inline General::inline Extensions::BoostersExtensions
