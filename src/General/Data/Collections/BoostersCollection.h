/*
 * Serves boosters by id or as the whole set, and returns them all to idle on request.
 */
#pragma once

#include "General/Data/BoosterData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class BoostersCollection final : public Collection<BoostersCollection, BoosterData> {
public:
    BoosterData* GetBoosterById(int id) const { return FindById(id); }
    const HashSet<BoosterData*>& GetBoosters() const { return Records(); }

    // Changes the records in place; the set keeps its members, and each timer is set before its
    // state.
    void Reset() {
        for (BoosterData* booster : Records()) {
            booster->SetTimer(0);
            booster->SetState(BoosterState::Idle);
        }
    }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
