#pragma once

namespace Vesperlock::inline General::inline Presenters::inline Cache {

class ICacheable {
public:
    virtual ~ICacheable() = default;

    /// The object goes back to its pool: the time to stop its animations and forget its state.
    virtual void OnDespawn() = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Cache
