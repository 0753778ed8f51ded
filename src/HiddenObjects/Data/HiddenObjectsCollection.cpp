/*
 * Keeps an index by name beside the ordered registry of placed objects. Add and Delete extend the
 * base collection so that records and index change together; searches by state scan the records,
 * while a search by name goes through the map.
 */
#include "HiddenObjects/Data/HiddenObjectsCollection.h"

#include "Engine/Core/Error.h"

namespace Vesperlock::HiddenObjects::inline Data {

void HiddenObjectsCollection::Add(HiddenObjectData* element) {
    Collection::Add(element);
    // `emplace` leaves an existing entry alone, so after a duplicate the name still leads to the
    // first record.
    if (!_pointersByName.emplace(element->Name(), element).second) {
        throw Engine::Error("Hidden object '{}' is placed twice.", element->Name());
    }
}

void HiddenObjectsCollection::Delete(HiddenObjectData* element, bool despawn) {
    // Lets a view call this whenever it is switched off, even if its record never joined or has
    // already left.
    if (!Records().Contains(element)) {
        return;
    }
    Collection::Delete(element, despawn);
    // A second record of the same name never made it into the map and must not take the first one's entry out.
    if (const auto found = _pointersByName.find(element->Name());
        found != _pointersByName.end() && found->second == element) {
        _pointersByName.erase(found);
    }
}

void HiddenObjectsCollection::GetHiddenObjectsByState(HiddenObjectState state,
                                                      std::vector<HiddenObjectData*>& set) const {
    GetElements(set, [state](const HiddenObjectData* record) { return record->State() == state; });
}

HiddenObjectData* HiddenObjectsCollection::GetFirstSearchingHiddenObject() const {
    return FindFirst([](const HiddenObjectData* record) { return record->State() == HiddenObjectState::Search; });
}

HiddenObjectData* HiddenObjectsCollection::GetHiddenObjectByName(std::string_view name) const {
    const auto found = _pointersByName.find(name);
    return found != _pointersByName.end() ? found->second : nullptr;
}

} // namespace Vesperlock::HiddenObjects::inline Data
