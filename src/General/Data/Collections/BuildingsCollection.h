/*
 * Serves building records by id, or passes them all to a container of the caller's choice; the
 * storage and search come from `Collection`.
 */
#pragma once

#include "General/Data/BuildingData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class BuildingsCollection final : public Collection<BuildingsCollection, BuildingData> {
public:
    BuildingData* GetBuildingById(int id) const { return FindById(id); }

    template <class Container>
    void GetBuildings(Container& set) const {
        GetElements(set);
    }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
