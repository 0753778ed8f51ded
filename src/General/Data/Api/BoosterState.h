#pragma once

namespace Vesperlock::inline General::inline Data::inline Api {

enum class BoosterState { Idle, Active, Completed };

} // namespace Vesperlock::inline General::inline Data::inline Api
