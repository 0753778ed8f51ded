#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vesperlock::Engine {

/// A tree of objects that is loaded and unloaded as one.
class Scene final : public Object {
public:
    /// `root` only holds the top objects: it has no place in their paths.
    explicit Scene(std::unique_ptr<SceneObject> root) : _root(std::move(root)) { _root->_isSceneRoot = true; }

    const std::string& Name() const { return _root->Name(); }
    SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

} // namespace Vesperlock::Engine
