/*
 * Ranks renderers for drawing, tests whether a camera sees them, and keeps them on the stage while
 * they are enabled.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Stage.h"

namespace Vesperlock::Engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("sortingLayer", &Renderer::_sortingLayer);
    schema.Field("sortingOrder", &Renderer::_sortingOrder);
}

std::tuple<int, int, float, int> Renderer::Rank() const {
    // Identity hashes count down as objects are made.
    return {static_cast<int>(_sortingLayer), _sortingOrder, -Transform().Position().z, -Hash()};
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Layers().Contains(Owner().Layer());
}

void Renderer::OnEnable() {
    Stage::Current().Add(*this);
}

void Renderer::OnDisable() {
    Stage::Current().Remove(*this);
}

} // namespace Vesperlock::Engine
