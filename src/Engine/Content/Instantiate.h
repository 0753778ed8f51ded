#pragma once

#include "Engine/Core/SceneObject.h"

namespace Vesperlock::Engine {

/// Copies an object with its children and the present values of their authored fields, as the last child of `parent`.
/// References within the original point into the copy. A copy that is active there wakes before this returns.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);

/// Copies a component's object and returns the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject& parent) {
    return Instantiate(original.Owner(), parent).template GetComponent<T>();
}

} // namespace Vesperlock::Engine
