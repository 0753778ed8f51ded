#pragma once

namespace Vesperlock::inline General::inline Data::inline Api {

/// Saved by value. A quest only ever moves on to the next state.
enum class QuestState {
    /// Not available yet.
    Idle = 0,
    /// Offered by its actor, and not opened yet.
    Intro = 1,
    /// Opened, and not accepted yet.
    Active = 2,
    /// Waits for its completion requirements.
    Accepted = 3,
    /// The reward waits to be collected.
    Completed = 4,
    Closed = 5,
};

} // namespace Vesperlock::inline General::inline Data::inline Api
