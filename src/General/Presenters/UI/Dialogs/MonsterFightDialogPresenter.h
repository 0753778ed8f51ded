#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Data {
class ItemData;
class LocationData;
class MonsterData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowMonsterFightDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class DropItemsPanelPresenter;
class ItemRequirementsPanelPresenter;
class RewardPanelPresenter;
} // namespace Vesperlock::inline General::inline Presenters::inline UI

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// The card of a monster on the map, with its actor beside it. Kick pays and starts the fight.
class MonsterFightDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<MonsterFightDialogPresenter>& schema);

    bool Show() override;
    bool Hide() override;
    void Kick();
    /// The monster shown last.
    const MonsterData* Monster() const { return _monsterData; }

private:
    void OnWake() override;
    void OnShowMonsterFightDialog(const ShowMonsterFightDialogSignal& signal);
    void ListDrop(const LocationData& location);
    LocationData& FightLocation() const;

    Engine::Handle<DropItemsPanelPresenter> _dropPanelPresenter;
    Engine::Handle<RewardPanelPresenter> _rewardPanelPresenter;
    Engine::Handle<ItemRequirementsPanelPresenter> _requirementsPanelPresenter;
    Engine::Handle<Engine::Label> _titleLabel;
    Engine::Handle<Engine::Label> _descriptionLabel;

    std::vector<const ItemData*> _dropItems;
    MonsterData* _monsterData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
