/*
 * Wraps common requests to the rest of the game as signals, so that views can make them without
 * building the signals themselves. Nothing is returned to the caller.
 */
#include "General/Presenters/Requests.h"

#include "General/Data/Requirements/ErrorData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void PlaySound(int audioRecordId, float delay) {
    SignalsManager::Instance().Send(PlaySoundSignal{.AudioRecordId = audioRecordId, .Delay = delay});
}

void ShowItemInfo(int itemId) {
    SignalsManager::Instance().Send(ShowItemInfoDialogSignal{.ItemId = itemId});
}

void ShowRefusal(const ErrorData& error) {
    // The error itself isn't passed on, just its icon and its text.
    SignalsManager::Instance().Send(ShowNotificationDialogSignal{.Icon = error.Icon(), .Message = error.ToString()});
}

} // namespace Vesperlock::inline General::inline Presenters
