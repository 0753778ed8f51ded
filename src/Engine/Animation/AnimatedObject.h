#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Core/Handle.h"

#include <functional>
#include <vector>

namespace Vesperlock::Engine {

class SceneObject;

/// Shows poses on a scene object. It touches only the channels it is told to, and takes a value that somebody else
/// has set for the new rest, so that a figure can bob while other code walks it along or fades it.
class AnimatedObject {
public:
    explicit AnimatedObject(SceneObject& object);

    /// Whether the object has anything that this channel changes.
    bool Has(Channel channel) const;
    void Animate(Channel channel);
    void Show(const Pose& pose);

    /// One number of an object.
    struct Access {
        std::function<float()> Get;
        std::function<void(float)> Set;
    };

private:
    struct Binding {
        Engine::Channel Channel;
        Access Value;
        float Rest;
        float Shown;
    };

    Handle<SceneObject> _object;
    std::vector<Binding> _bindings;
};

} // namespace Vesperlock::Engine
