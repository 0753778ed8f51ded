#pragma once

#include "General/Systems/System.h"

#include <string>

namespace Vesperlock::inline General::inline Signals {
struct ItemStateChangedSignal;
}

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// Once the player has the library's key, leads them to repair the library and on to the librarian's first quest.
class RepairLibraryTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<RepairLibraryTutorialSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemStateChanged(const ItemStateChangedSignal& signal);
    Routine Instructions();

    int _buildingId = 0;
    int _itemId = 0;
    int _actorId = 0;
    std::string _message00Term;
    Engine::Handle<Engine::SceneObject> _libraryArrow;
    Engine::RoutineHandle _run;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
