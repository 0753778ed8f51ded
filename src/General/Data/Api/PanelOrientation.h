#pragma once

namespace Vesperlock::inline General::inline Data::inline Api {

enum class PanelOrientation { Vertical, Horizontal };

} // namespace Vesperlock::inline General::inline Data::inline Api
