#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"
#include "HiddenObjects/Data/HiddenObjectState.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::HiddenObjects::inline Data {

/// One findable thing. It has no id: two views of the same asset show the same object. Being an asset, its run-time
/// fields outlast the visit; placing a view sets them afresh.
class HiddenObjectData final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<HiddenObjectData>& schema);

    /// Raised after every state change of any object, once its own `OnStateChanged` has run.
    static Engine::CallbackList<HiddenObjectData*>& OnAnyStateChanged();
    Engine::CallbackList<> OnStateChanged;

    /// A translation term: the label in the list, the key in the registry and the path of the tutorial anchor.
    const std::string& Name() const { return _name; }

    HiddenObjectState State() const { return _state; }
    /// Announces also a value that is unchanged.
    void SetState(HiddenObjectState state);

    /// The silhouette of the view that placed it.
    const Engine::Sprite* ShapeSprite = nullptr;
    /// Where the view's scene image stood when it was placed.
    Vector3 Position{};
    /// The middle of the list slot that shows it, in the interface's world.
    Vector3 HintPosition{};

private:
    std::string _name;
    HiddenObjectState _state = HiddenObjectState::Undefined;
};

} // namespace Vesperlock::HiddenObjects::inline Data
