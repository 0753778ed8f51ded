/*
 * Filters anomaly records by location level.
 */
#pragma once

#include "General/Data/AnomalyData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class AnomaliesCollection final : public Collection<AnomaliesCollection, AnomalyData> {
public:
    // The bound is inclusive: for level 5, anomalies with a minimum of 3 or 5 pass and one with 6
    // does not.
    template <class Container>
    void GetAnomaliesByLevel(int level, Container& set) const {
        GetElements(set, [=](const AnomalyData* anomaly) { return anomaly->MinimalLocationLevel() <= level; });
    }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
