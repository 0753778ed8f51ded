#pragma once

#include "General/Data/TutorialPointData.h"

namespace Vesperlock::inline General::inline Data {

/// A view's registration as a tutorial target. It ends with `Release`, with the next `Register`, or with the view.
///
///     void OnEnable() override { _anchor.Register(fmt::format("Map.Building#{}", _buildingId), Transform()); }
///     void OnDisable() override { _anchor.Release(); }
class TutorialAnchor {
public:
    TutorialAnchor() = default;
    TutorialAnchor(const TutorialAnchor&) = delete;
    TutorialAnchor& operator=(const TutorialAnchor&) = delete;
    ~TutorialAnchor() { Release(); }

    /// A path that another view has registered is an error.
    void Register(std::string path, Engine::Transform& target);
    /// For a thing that two views may show: the later one has the anchor, and the earlier one's release leaves it be.
    void TakeOver(std::string path, Engine::Transform& target);
    /// Aims the registered anchor at something else.
    void Retarget(Engine::Transform& target);
    void Release();

private:
    /// Null when none is registered, or another view took it over.
    TutorialPointData* OwnPoint() const;

    TutorialPointData _registered;
};

} // namespace Vesperlock::inline General::inline Data
