#pragma once

#include <string>

namespace Vesperlock::inline General::inline Data {

/// A grant that waits in `DropCollection` until it is credited. Never saved.
struct DropData {
    virtual ~DropData() = default;

    int ItemId = 0;
    int Count = 0;
    /// Handed on to the item when the grant is credited.
    std::string Reason;
    /// Credited without a show.
    bool SupportSilentCollecting = false;
};

/// A location's guaranteed reward, which the success dialog lists apart from the random drop.
struct GuaranteeDropData final : DropData {};

} // namespace Vesperlock::inline General::inline Data
