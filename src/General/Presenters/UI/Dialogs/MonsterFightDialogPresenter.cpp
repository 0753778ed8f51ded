/*
 * Fills and runs the card shown before a monster fight. A signal names the monster; its record
 * gives the texts, the actor and the id of a location, and that location gives the drop, the
 * rewards and the price. The chosen monster stays in _monsterData, which Show, Hide, Kick and
 * FightLocation all read, so it has to be set before any of them is of use. Kick takes the price,
 * leaves the monster in the fight's session data and asks for the change of location.
 */
#include "General/Presenters/UI/Dialogs/MonsterFightDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Dialogs/LocationFlow.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void MonsterFightDialogPresenter::Describe(Engine::Schema<MonsterFightDialogPresenter>& schema) {
    using Self = MonsterFightDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("dropPanelPresenter", &Self::_dropPanelPresenter);
    schema.Field("rewardPanelPresenter", &Self::_rewardPanelPresenter);
    schema.Field("requirementsPanelPresenter", &Self::_requirementsPanelPresenter);
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("descriptionLabel", &Self::_descriptionLabel);
    schema.Action("Kick", &Self::Kick);
}

// The three panels are initialized once here; later shows only refill them.
void MonsterFightDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<&MonsterFightDialogPresenter::OnShowMonsterFightDialog>(this);
    _dropPanelPresenter->Initialize();
    _rewardPanelPresenter->Initialize();
    _requirementsPanelPresenter->Initialize();
}

void MonsterFightDialogPresenter::OnShowMonsterFightDialog(const ShowMonsterFightDialogSignal& signal) {
    // This comes first because FightLocation below, and the actor signal that Show sends, both
    // start from _monsterData.
    _monsterData = &MonstersCollection::Instance().Require(signal.MonsterId);
    _titleLabel->SetText(Engine::Localization::Format(_monsterData->Name()));
    _descriptionLabel->SetText(Engine::Localization::Format(_monsterData->DescriptionTerm()));

    const LocationData& location = FightLocation();
    ListDrop(location);
    ListRewards(*_rewardPanelPresenter, location.Reward());
    ListItemRequirements(*_requirementsPanelPresenter, location.Requirements());
    Show();
}

/// Unlike a building's card, it lists what drops whatever its drop group.
void MonsterFightDialogPresenter::ListDrop(const LocationData& location) {
    _dropPanelPresenter->Reset();
    _dropItems.clear();
    for (const int itemId : location.DropItems()) {
        // Items with a drop chance of 0 are left off the card: of chances 0, 5 and 20, two items
        // are listed. The list holds plain pointers to the collection's items and owns none of
        // them.
        if (const ItemData& item = ItemsCollection::Instance().Require(itemId); item.DropChance() > 0) {
            _dropItems.push_back(&item);
        }
    }
    ListLikeliestFirst(*_dropPanelPresenter, _dropItems);
}

// The actor is called only when the base dialog reports that it was shown, so a refused Show sends
// no signal. Hide mirrors this with the same actor id.
bool MonsterFightDialogPresenter::Show() {
    if (!DialogPresenter::Show()) {
        return false;
    }
    SignalsManager::Instance().Send(ShowActorSignal{.ActorId = _monsterData->ActorId()});
    return true;
}

bool MonsterFightDialogPresenter::Hide() {
    if (!DialogPresenter::Hide()) {
        return false;
    }
    SignalsManager::Instance().Send(HideActorSignal{.ActorId = _monsterData->ActorId()});
    return true;
}

void MonsterFightDialogPresenter::Kick() {
    // Payment comes before any other effect. If it fails, the reason goes to ShowRefusal and the
    // card stays open, with no monster handed over and no change of location.
    if (ErrorData error; !RequirementsExtensions::Withdraw(FightLocation().Requirements(), error)) {
        ShowRefusal(error);
        return;
    }
    // Set before the signal goes out, so that whatever reacts to the change of location already
    // finds the monster in the session.
    MonsterFight::MonsterFightSessionData::Current().Monster = _monsterData;
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = _monsterData->LocationId()});
    Hide();
}

LocationData& MonsterFightDialogPresenter::FightLocation() const {
    return LocationsCollection::Instance().GetLocationById(_monsterData->LocationId());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
