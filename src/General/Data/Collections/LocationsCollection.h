#pragma once

#include "General/Data/Collection.h"
#include "General/Data/LocationData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class LocationsCollection final : public Collection<LocationsCollection, LocationData> {
public:
    /// The location being loaded or played; null until the first switch.
    LocationData* ActiveLocation() const { return _activeLocation; }
    void SetActiveLocation(LocationData* location) { _activeLocation = location; }

    /// These three raise an error when there is no such location.
    LocationData& RequireActiveLocation() const;
    LocationData& GetLocationById(int id) const;
    LocationData& GetLocationByBuildingId(int id) const;

    /// The term's own variant for what the active location plays, where one is written; otherwise the term.
    std::string ActiveLocationTerm(std::string_view term) const;

    template <class Container>
    void GetLocations(Container& set) const {
        GetElements(set);
    }

private:
    LocationData* _activeLocation = nullptr;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
