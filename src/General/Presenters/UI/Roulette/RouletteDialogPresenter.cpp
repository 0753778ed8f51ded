/*
 * Runs the prize wheel: opens it with the free or the paid button, draws a slot, turns the wheel
 * to it and grants that slot's reward. Both buttons lead to Rotate, which starts the
 * RotateInstructions coroutine after the free turn is stamped or the price withdrawn. The result
 * is drawn before the wheel moves, so the animation only shows it. Afterwards the coroutine queues
 * actions that close the dialogs, wait for the prize to land and open the wheel again by the same
 * signal that first opened it.
 */
#include "General/Presenters/UI/Roulette/RouletteDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/ProfileData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Data/SessionHold.h"
#include "General/Managers/ActionsManager.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Roulette/RouletteDialogSlotPresenter.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/Delay.h"
#include "General/WaitInstructions/SendSignal.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
namespace {

/// Seconds since the last free spin.
double SinceFreeTurn() {
    return Engine::Time::UtcNow() - ProfilesCollection::Instance().GetActiveProfile().LastFreeRouletteTurnTime();
}

} // namespace

void RouletteDialogPresenter::Describe(Engine::Schema<RouletteDialogPresenter>& schema) {
    using Self = RouletteDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("freeRotateButton", &Self::_freeRotateButton);
    schema.Field("paidRotateButton", &Self::_paidRotateButton);
    schema.Field("paidRotateButtonLabel", &Self::_paidRotateButtonLabel);
    schema.Field("paidRotateButtonIcon", &Self::_paidRotateButtonIcon);
    schema.Field("circleTransform", &Self::_circleTransform);
    schema.Field("rotateDuration", &Self::_rotateDuration).AtLeast(0);
    schema.Field("slots", &Self::_slots);
    schema.Field("rotateRequirement", &Self::_rotateRequirement);
    schema.Id<AudioRecordData>("rotationAudioRecordId", &Self::_rotationAudioRecordId);
    schema.Id<AudioRecordData>("prizeAudioRecordId", &Self::_prizeAudioRecordId);
    schema.Action("FreeRotate", &Self::FreeRotate);
    schema.Action("PayAndRotate", &Self::PayAndRotate);
}

// The reload counts from the press, not from the wheel's stop. With a reload of 3600 and a spin of
// 2 seconds, the signal sent after the spin reports about 3598.
void RouletteDialogPresenter::FreeRotate() {
    ProfilesCollection::Instance().GetActiveProfile().SetLastFreeRouletteTurnTime(Engine::Time::UtcNow());
    Rotate(true);
}

void RouletteDialogPresenter::PayAndRotate() {
    // The wheel turns only if the price was withdrawn; otherwise the error that Withdraw filled in
    // is shown.
    if (ErrorData error; _rotateRequirement->Withdraw(error)) {
        Rotate(false);
    } else {
        ShowRefusal(error);
    }
}

void RouletteDialogPresenter::Rotate(bool isFree) {
    StartRoutine(RotateInstructions(isFree));
}

void RouletteDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    _sections = static_cast<int>(_slots.size());
    _sectionAngle = 360.0f / static_cast<float>(_sections);
    // DrawSlot tries until a slot wins and would never return if no chance were above 0. An empty
    // list is refused here as well, since none_of is true for it.
    if (std::ranges::none_of(_slots, [](const auto& slot) { return slot->DropChance() > 0; })) {
        throw Engine::Error("The wheel has no slot that can be drawn");
    }
    SignalsManager::Instance().AddListener<ShowRouletteDialogSignal, &RouletteDialogPresenter::OnShowRouletteDialog>(
        this);
}

void RouletteDialogPresenter::OnShowRouletteDialog() {
    // Each showing starts from slot 0, the position from which the spin's angle is reckoned.
    _circleTransform->SetLocalRotation(0);
    const bool isFree = SinceFreeTurn() >= GeneralConfig::Current().RouletteFreeTurnReloadTime();
    _freeRotateButton->SetActive(isFree);
    _paidRotateButton->SetActive(!isFree);
    _paidRotateButtonLabel->SetText(fmt::format("x{}", _rotateRequirement->Count()));
    _paidRotateButtonIcon->SetSprite(_rotateRequirement->Item().Icon());
    Show();
}

Routine RouletteDialogPresenter::RotateInstructions(bool isFree) {
    // Lives in the coroutine's frame, so the hold outlasts the wait for the spin and ends with the
    // routine.
    const auto lock = SessionHold::Lock(Hash());
    const int slot = DrawSlot();
    PlaySound(_rotationAudioRecordId);
    // Two full turns and then the slot's own share. Slot 3 of 8 gives -(3 + 16) * 45 = -855
    // degrees, which is 135 past the second turn.
    const float angle = -static_cast<float>(slot + (2 * _sections)) * _sectionAngle;
    co_await Tweens::Rotate(*_circleTransform, {0, 0, angle}, _rotateDuration).SetEase(Engine::Ease::OutQuad);

    const RouletteDialogSlotPresenter& prize = *_slots[slot];
    // The reward becomes a pending drop; the map's drop panel flies it in once the session is no
    // longer locked.
    prize.CollectReward();
    SignalsManager::Instance().Send(WheelOfFortuneRotatedSignal{.Price = isFree ? 0 : _rotateRequirement->Count(),
                                                                .NextFreeTurnTimer = NextFreeTurnTimer(),
                                                                .DroppedItemId = prize.Reward().ItemId(),
                                                                .DroppedItemsCount = prize.Reward().Count()});
    PlaySound(_prizeAudioRecordId);

    // The dialog closes, the prize flies to its counter, and a second after the screen is free the wheel is back.
    auto& actions = ActionsManager::Instance();
    actions.Schedule(SendSignal(HideAllDialogsSignal{}));
    actions.Schedule(WaitForFreeScreen());
    actions.Schedule(Delay(1));
    // Something else may have taken the screen during the delay, so it is waited for again.
    actions.Schedule(WaitForFreeScreen());
    actions.Schedule(SendSignal(ShowRouletteDialogSignal{}));
}

// Picks a slot evenly, then keeps it with a probability equal to its chance, or tries again. With
// two slots of 0.5 and 0.25, one try wins them with 0.25 and 0.125, so over all tries they come
// out at 2/3 and 1/3. The chances need not add up to 1.
int RouletteDialogPresenter::DrawSlot() const {
    auto& random = Engine::Random::Shared();
    while (true) {
        const int slot = random.Range(0, _sections);
        if (random.Range(0.0f, 1.0f) < _slots[slot]->DropChance()) {
            return slot;
        }
    }
}

int RouletteDialogPresenter::NextFreeTurnTimer() const {
    const int reload = Engine::RoundToInt(GeneralConfig::Current().RouletteFreeTurnReloadTime());
    // Both times are rounded before the subtraction: a reload of 3600 and 10.6 seconds passed give
    // 3600 - 11 = 3589. Once the reload is over the difference is negative and becomes 0.
    return std::max(0, reload - Engine::RoundToInt(SinceFreeTurn()));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
