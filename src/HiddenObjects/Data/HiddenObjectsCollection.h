#pragma once

#include "General/Data/Collection.h"
#include "HiddenObjects/Data/HiddenObjectData.h"

#include <map>

namespace Vesperlock::HiddenObjects::inline Data {

/// The objects placed in this attempt, in the order of placement, which is what every "first" of the rooms means.
/// It lives in the room's scene; an object leaves it when its view is switched off.
class HiddenObjectsCollection final : public Collection<HiddenObjectsCollection, HiddenObjectData> {
public:
    using Collection::Delete;

    /// A name that another placed object has is an error, raised after the record has joined.
    void Add(HiddenObjectData* element) override;
    void Delete(HiddenObjectData* element, bool despawn) override;
    /// The objects are assets, which no pool may hand out again.
    void Despawn(HiddenObjectData* /*record*/) override {}

    void GetHiddenObjectsByState(HiddenObjectState state, std::vector<HiddenObjectData*>& set) const;
    /// Null when none is in the list.
    HiddenObjectData* GetFirstSearchingHiddenObject() const;
    /// Null when no placed object has the name.
    HiddenObjectData* GetHiddenObjectByName(std::string_view name) const;

private:
    std::map<std::string, HiddenObjectData*, std::less<>> _pointersByName;
};

} // namespace Vesperlock::HiddenObjects::inline Data
