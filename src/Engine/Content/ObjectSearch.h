#pragma once

#include "Engine/Content/Node.h"
#include "Engine/Content/ReadContext.h"
#include "Engine/Core/SceneObject.h"

#include <functional>

namespace Vesperlock::Engine {

/// The one matching object nearest to the object being read: below it, else below its parent, and so on upward.
/// An object on that way up counts before those below it. Errors are reported at `node`, as expecting `what`.
SceneObject& FindNearestObject(const std::function<bool(const SceneObject&)>& matches, std::string_view what,
                               const Node& node, const ReadContext& context);

/// By ".", "..", a name or an end of path.
SceneObject& FindNamedObject(std::string_view name, const Node& node, const ReadContext& context);

} // namespace Vesperlock::Engine
