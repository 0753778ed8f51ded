#pragma once

namespace Vesperlock::HiddenObjects::inline Data {

/// Where a placed object stands in one attempt. Values are as saved in content and logs.
enum class HiddenObjectState {
    /// Never set by any rule.
    Undefined = 0,
    /// Scenery: drawn, never tappable, listed or counted.
    Active = 1,
    /// To be found, waiting for room in the search list.
    Queued = 2,
    /// Listed, or waiting for a free slot, and tappable.
    Search = 3,
    /// Picked up; its silhouette is flying to the list.
    Found = 4,
    Removed = 5,
};

} // namespace Vesperlock::HiddenObjects::inline Data
