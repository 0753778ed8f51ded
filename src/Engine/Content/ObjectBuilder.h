#pragma once

#include "Engine/Content/ObjectPlan.h"
#include "Engine/Core/SceneObject.h"

namespace Vesperlock::Engine {

/// Makes the planned objects with their fields set. They belong to no scene yet, so nothing has woken.
std::unique_ptr<SceneObject> BuildObjects(const ObjectPlan& plan);

} // namespace Vesperlock::Engine
