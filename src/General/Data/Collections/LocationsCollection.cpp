/*
 * Tracks the active location and resolves locations by id or building. Lookups that return a
 * reference turn a null result into an error, so callers need no check of their own.
 */
#include "General/Data/Collections/LocationsCollection.h"

#include "Engine/Localization/Localization.h"

#include <fmt/core.h>

namespace Vesperlock::inline General::inline Data::inline Collections {

LocationData& LocationsCollection::RequireActiveLocation() const {
    if (_activeLocation == nullptr) {
        throw Engine::Error("No location is active.");
    }
    return *_activeLocation;
}

LocationData& LocationsCollection::GetLocationById(int id) const {
    LocationData* found = FindById(id);
    if (found == nullptr) {
        throw Engine::Error("Requested location with id: '{0}' not found.", id);
    }
    return *found;
}

LocationData& LocationsCollection::GetLocationByBuildingId(int id) const {
    LocationData* found = FindFirst([id](const LocationData* location) { return location->BuildingId() == id; });
    if (found == nullptr) {
        throw Engine::Error("Requested location with building id: '{0}' not found.", id);
    }
    return *found;
}

// With term `Title` and play kind `Night`, `Title.Night` is tried first. The plain term comes back
// when that variant has no entry, the play kind is empty or no location is active, so this never
// raises the error of `RequireActiveLocation`.
std::string LocationsCollection::ActiveLocationTerm(std::string_view term) const {
    if (_activeLocation != nullptr && !_activeLocation->PlayKind().empty()) {
        std::string variant = fmt::format("{}.{}", term, _activeLocation->PlayKind());
        if (Engine::Localization::HasTerm(variant)) {
            return variant;
        }
    }
    return std::string(term);
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
