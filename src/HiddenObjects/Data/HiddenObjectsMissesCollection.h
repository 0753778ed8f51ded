#pragma once

#include "General/Data/Collection.h"
#include "HiddenObjects/Data/HiddenObjectsMissData.h"

namespace Vesperlock::HiddenObjects::inline Data {

/// The misses still live, which the penalty counts. It lives in the room's scene.
///
/// Each miss effect owns the record it spawned until its life ends, so the penalty takes records out without pooling
/// them: otherwise a newer miss could be handed a record that an older effect would later delete.
class HiddenObjectsMissesCollection final : public Collection<HiddenObjectsMissesCollection, HiddenObjectsMissData> {
public:
    void GetMisses(std::vector<HiddenObjectsMissData*>& set) const { GetElements(set); }

    /// Ends every live miss; the records stay with their effects.
    void DeleteLive();
    /// The end of a miss's life: out of the registry if it is still live, and back to the pool.
    void Release(HiddenObjectsMissData* miss);

private:
    void OnWake() override;

    std::vector<HiddenObjectsMissData*> _doomed;
};

} // namespace Vesperlock::HiddenObjects::inline Data
