/*
 * Keeps tutorial points in the base registry and in a map by path, which must change together. A
 * point's path must therefore stay the same while it is registered.
 */
#include "General/Data/Collections/TutorialPointsCollection.h"

#include "Engine/Core/Error.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

void TutorialPointsCollection::Add(TutorialPointData* element) {
    // The map goes first, so a repeated path raises the error before the base registry is touched.
    if (!_pointsByPath.emplace(element->Path, element).second) {
        throw Engine::Error("Tutorial point '{}' is registered already.", element->Path);
    }
    Collection::Add(element);
}

void TutorialPointsCollection::Delete(TutorialPointData* element, bool despawn) {
    // An unregistered point may carry a path that another one holds, as those from
    // `TryGetTutorialPoint` can; without this check its deletion would drop the other's entry.
    if (Records().Contains(element)) {
        // Erased while the element is still there to supply its path.
        _pointsByPath.erase(element->Path);
        Collection::Delete(element, despawn);
    }
}

TutorialPointData* TutorialPointsCollection::FindTutorialPoint(std::string_view path) const {
    const auto found = _pointsByPath.find(path);
    return found != _pointsByPath.end() ? found->second : nullptr;
}

TutorialPointData& TutorialPointsCollection::GetTutorialPointByPath(std::string_view path) const {
    TutorialPointData* point = FindTutorialPoint(path);
    if (point == nullptr) {
        throw Engine::Error("Tutorial point '{}' is not registered.", path);
    }
    return *point;
}

bool TutorialPointsCollection::TryGetTutorialPoint(std::string_view path, TutorialPointData*& data) {
    data = FindTutorialPoint(path);
    if (data != nullptr) {
        return true;
    }
    data = Spawn();
    data->Path = path;
    return false;
}

bool TutorialPointsCollection::TryDeleteTutorialPoint(TutorialPointData* data) {
    // Must be read before `Delete`, which takes the point out of the registry.
    const bool isRegistered = Records().Contains(data);
    Delete(data);
    return isRegistered;
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
