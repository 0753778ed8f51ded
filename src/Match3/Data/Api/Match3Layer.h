#pragma once

namespace Vesperlock::Match3::inline Data::inline Api {

/// A cell holds at most one foreground object; background objects, the plates, lie under it and never move.
enum class Match3Layer { Background, Foreground };

} // namespace Vesperlock::Match3::inline Data::inline Api
