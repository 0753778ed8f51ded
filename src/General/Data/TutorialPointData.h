#pragma once

#include "Engine/Core/Handle.h"

namespace Vesperlock::Engine {
class Transform;
}

namespace Vesperlock::inline General::inline Data {

/// Something on the screen that a tutorial can aim at, known by a path such as "Map.Building#3".
struct TutorialPointData {
    std::string Path;
    Engine::Handle<Engine::Transform> Transform;
};

} // namespace Vesperlock::inline General::inline Data
