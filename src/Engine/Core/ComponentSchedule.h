#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Vesperlock::Engine {

class World;

/// Calls the components' per-frame steps: by band, then in the order they were first enabled.
class ComponentSchedule {
public:
    void Add(Component& component) { _newcomers.emplace_back(&component); }

    void RunFirstFrameSteps();
    void RunUpdates();
    void RunLateUpdates();

    static void AnnouncePause(const World& world, bool paused);
    static void AnnounceQuit(const World& world);

private:
    using List = std::vector<Handle<Component>>;

    static void Insert(List& list, Component& component);
    static void Run(List& list, void (Component::*step)(), bool Component::* hasStep);

    List _newcomers;
    List _starting;
    List _updating;
    List _lateUpdating;
};

} // namespace Vesperlock::Engine
