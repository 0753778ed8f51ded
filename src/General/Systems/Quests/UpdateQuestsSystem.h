#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::inline General::inline Systems::inline Quests {

/// Offers and completes quests by their requirements, once in each frame in which an item or a building changed.
class UpdateQuestsSystem final : public System {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnGameLoaded();
    void OnItemStateChanged() { _updateRequired = true; }
    void OnBuildingStateChanged() { _updateRequired = true; }
    void Execute();

    bool _updateRequired = false;
    std::vector<QuestData*> _questsList;
};

} // namespace Vesperlock::inline General::inline Systems::inline Quests
