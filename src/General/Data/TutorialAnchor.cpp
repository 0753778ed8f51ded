/*
 * Keeps at most one tutorial point in the shared collection on behalf of a view. The anchor stores
 * a copy of what it registered and looks the point up by path before each change. The point counts
 * as its own only while the targets match, which is how a takeover by another view is noticed.
 */
#include "General/Data/TutorialAnchor.h"

#include "Engine/Core/Transform.h"
#include "General/Data/Collections/TutorialPointsCollection.h"

namespace Vesperlock::inline General::inline Data {

void TutorialAnchor::Register(std::string path, Engine::Transform& target) {
    Release();
    auto& points = TutorialPointsCollection::Instance();
    TutorialPointData* point = points.Spawn();
    *point = {.Path = std::move(path), .Transform = &target};
    points.Add(point);
    // Recorded after Add, so if Add throws, the anchor holds no registration.
    _registered = *point;
}

void TutorialAnchor::TakeOver(std::string path, Engine::Transform& target) {
    TutorialPointsCollection::Instance().TryDeleteTutorialPoint(path);
    Register(std::move(path), target);
}

void TutorialAnchor::Retarget(Engine::Transform& target) {
    if (TutorialPointData* point = OwnPoint()) {
        // Both copies change together; otherwise OwnPoint would stop matching and Release would
        // leave the point behind.
        point->Transform = _registered.Transform = &target;
    }
}

void TutorialAnchor::Release() {
    if (TutorialPointData* point = OwnPoint()) {
        TutorialPointsCollection::Instance().Delete(point);
    }
    _registered = {};
}

TutorialPointData* TutorialAnchor::OwnPoint() const {
    // An empty path means nothing is registered. The instance check lets a late Release, such as
    // one from the destructor, pass when the collection is gone.
    if (_registered.Path.empty() || !TutorialPointsCollection::HasInstance()) {
        return nullptr;
    }
    TutorialPointData* point = TutorialPointsCollection::Instance().FindTutorialPoint(_registered.Path);
    return point != nullptr && point->Transform == _registered.Transform ? point : nullptr;
}

} // namespace Vesperlock::inline General::inline Data
