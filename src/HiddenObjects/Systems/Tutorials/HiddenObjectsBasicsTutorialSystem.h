#pragma once

#include "General/Systems/System.h"

#include <string>
#include <vector>

namespace Vesperlock::HiddenObjects::inline Systems::inline Tutorials {

/// The first play of a room: hands out its items, has an actor explain, and points at three objects in turn.
class HiddenObjectsBasicsTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<HiddenObjectsBasicsTutorialSystem>& schema);

private:
    void OnEnable() override;
    Routine Instructions();
    /// Points at one object, waits until something is picked up and reports the step.
    Routine PointAt(Engine::Handle<Engine::SceneObject> arrow, std::string step, int index);

    int _locationId = 0;
    int _actorId = 0;
    std::vector<int> _dropItemsId;
    Engine::Handle<Engine::SceneObject> _firstObjectArrow;
    Engine::Handle<Engine::SceneObject> _secondObjectArrow;
    Engine::Handle<Engine::SceneObject> _thirdObjectArrow;
    // Authored with the tutorial; no step uses them.
    int _lensBoosterId = 0;
    int _bombBoosterId = 0;
    std::string _message00Term;
    std::string _message01Term;
    std::string _message02Term;
    std::string _message03Term;
    std::string _message04Term;
    std::string _message05Term;
};

/// The second play of a room: an actor warns that the clock counts now.
class HiddenObjectsTimerTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<HiddenObjectsTimerTutorialSystem>& schema);

private:
    void OnEnable() override;
    Routine Instructions();

    int _actorId = 0;
    std::string _message00Term;
};

} // namespace Vesperlock::HiddenObjects::inline Systems::inline Tutorials
