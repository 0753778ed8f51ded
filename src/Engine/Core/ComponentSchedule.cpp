/*
 * Passes components from list to list: Add collects newcomers, RunFirstFrameSteps sorts them by
 * band, gives them their first step and enters them for updates, and Run calls those updates each
 * frame. The lists hold handles, so a destroyed component simply reads as empty and is dropped
 * later.
 */
#include "Engine/Core/ComponentSchedule.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace Vesperlock::Engine {

void ComponentSchedule::RunFirstFrameSteps() {
    // A first-frame step may enable further components, which then take part in this frame too.
    while (!_newcomers.empty()) {
        for (const auto& component : _newcomers) {
            if (component) {
                Insert(_starting, *component);
            }
        }
        _newcomers.clear();
        // Components enabled by these steps land in _newcomers, not in the list being walked, and
        // get their turn in the next round.
        for (const auto& component : _starting) {
            // One disabled in the meantime loses its mark, so that enabling it schedules it anew.
            // A running one keeps the mark and therefore enters the update lists only once.
            component->_isScheduled = component->IsRunning();
            if (component->IsRunning()) {
                Guard(component.Get(), [&] { component->OnFirstFrame(); });
                Insert(_updating, *component);
                Insert(_lateUpdating, *component);
            }
        }
        _starting.clear();
    }
}

void ComponentSchedule::RunUpdates() {
    Run(_updating, &Component::OnUpdate, &Component::_hasUpdate);
}

void ComponentSchedule::RunLateUpdates() {
    Run(_lateUpdating, &Component::OnLateUpdate, &Component::_hasLateUpdate);
}

void ComponentSchedule::AnnouncePause(const World& world, bool paused) {
    for (Component* component : world.FindComponents<Component>()) {
        Guard(component, [&] { component->OnApplicationPause(paused); });
    }
}

void ComponentSchedule::AnnounceQuit(const World& world) {
    for (Component* component : world.FindComponents<Component>()) {
        Guard(component, [&] { component->OnApplicationQuit(); });
    }
}

// Searches from the back and stops behind the last live entry of the same or a lower band, so
// equals keep their order. In bands -9999, 0, 9999 a new 0 goes third, before 9999.
void ComponentSchedule::Insert(List& list, Component& component) {
    auto place = list.end();
    while (place != list.begin() && (!place[-1] || place[-1]->Band() > component.Band())) {
        --place;
    }
    list.emplace(place, &component);
}

void ComponentSchedule::Run(List& list, void (Component::*step)(), bool Component::* hasStep) {
    for (const auto& entry : list) {
        if (Component* component = entry.Get(); component != nullptr && component->IsRunning()) {
            Guard(component, [&] { (component->*step)(); });
        }
    }
    // The base class's step clears the flag, so a component that does not override it leaves the
    // list after one call. A disabled one stays, ready to resume. Erasing waits until the loop is
    // over, as it moves the entries.
    std::erase_if(list, [&](const auto& entry) { return !entry || !(entry.Get()->*hasStep); });
}

} // namespace Vesperlock::Engine
