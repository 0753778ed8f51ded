/*
 * Ties one button to a booster and to the item that its requirement asks for. OnWake looks both
 * records up once, and OnEnable and OnDisable start and end the subscriptions that keep the count
 * and the button's state current. Boost itself redraws nothing: it pays and sends a signal, and
 * the label and button follow when the records report a change.
 */
#include "General/Presenters/UI/Hud/BoosterButtonPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void BoosterButtonPresenter::Describe(Engine::Schema<BoosterButtonPresenter>& schema) {
    using Self = BoosterButtonPresenter;
    schema.Id<BoosterData>("boosterId", &Self::_boosterId);
    schema.Field("countLabel", &Self::_countLabel);
    schema.Field("centerTransform", &Self::_centerTransform);
    schema.Id<CategoryData>("storeCategory", &Self::_storeCategory);
    schema.Id<AudioRecordData>("useAudioRecordId", &Self::_useAudioRecordId);
    schema.Action("Boost", &Self::Boost);
}

void BoosterButtonPresenter::Boost() const {
    // Withdraw both tests and takes the payment, so its result alone picks the branch. The error
    // is not passed on.
    if (ErrorData error; _boosterData->Requirement().Withdraw(error)) {
        PlaySound(_useAudioRecordId);
        // ClockEffectPresenter is one listener, and compares this id with its own.
        SignalsManager::Instance().Send(UseBoosterSignal{.BoosterId = _boosterId});
    } else {
        SignalsManager::Instance().Send(ShowStoreDialogSignal{.FilterCategoryId = _storeCategory});
    }
}

void BoosterButtonPresenter::OnWake() {
    _button = &Owner().GetComponent<Engine::Button>();
    _boosterData = &BoostersCollection::Instance().Require(_boosterId);
    // Reached through the booster, so the lookup above must come first.
    _itemData = &_boosterData->Requirement().Item();
}

void BoosterButtonPresenter::OnEnable() {
    _itemData->OnCountChanged.Add<&BoosterButtonPresenter::UpdateCount>(this);
    _boosterData->OnStateChanged.Add<&BoosterButtonPresenter::UpdateState>(this);
    // Both are drawn by hand to catch up with changes made while the button was disabled.
    UpdateCount();
    UpdateState();
    // The id keeps the names of several buttons apart: booster 3 registers as
    // "UI.Buttons.Booster#3".
    _tutorialPointData.Register(fmt::format("UI.Buttons.Booster#{}", _boosterId), *_centerTransform);
}

void BoosterButtonPresenter::OnDisable() {
    _itemData->OnCountChanged.Remove<&BoosterButtonPresenter::UpdateCount>(this);
    _boosterData->OnStateChanged.Remove<&BoosterButtonPresenter::UpdateState>(this);
    _tutorialPointData.Release();
}

void BoosterButtonPresenter::UpdateCount() const {
    _countLabel->SetText(std::to_string(_itemData->Count()));
}

void BoosterButtonPresenter::UpdateState() const {
    // In any state but Idle the button takes no presses.
    _button->SetInteractable(_boosterData->State() == BoosterState::Idle);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
