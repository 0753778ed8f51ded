#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/SortingLayer.h"

#include <tuple>

namespace Vesperlock::Engine {

class Camera;
class DrawList;

/// Something that cameras draw while it runs: by sorting layer, then by sorting order, then the farther first, then
/// the older first. A class that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    Engine::SortingLayer SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(Engine::SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The lower rank is drawn first.
    std::tuple<int, int, float, int> Rank() const;

    /// By default, whether the camera draws the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// The list comes set to the object's transform, to white and to no material.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
};

} // namespace Vesperlock::Engine
