#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/WaitInstruction.h"

#include <functional>
#include <string>

#include <string_view>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

class TutorialGuidance;

/// Where the anchor at `path` stands now, in the interface camera's world: a map anchor ("Map.") is seen through the
/// scene camera first. Fails when no view has registered the path.
Vector3 AnchorPosition(std::string_view path);

/// Where the speech bubble points at a hole of that scale: just above its edge, or just below where the bubble would
/// not fit above.
Vector3 BubbleSpot(Vector3 hole, float scale);

/// A hole of that scale over the anchor at `path`, and the bubble beside it saying what the term says; no bubble for
/// an empty term.
void PointAt(TutorialGuidance& guidance, std::string_view path, float scale, std::string_view term = {});

/// Until a view has registered the path: a list that shows another category, or a dialog that was closed, has not.
Engine::WaitWhile<std::function<bool()>> WaitForAnchor(std::string path);

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
