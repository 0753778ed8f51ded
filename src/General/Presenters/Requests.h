#pragma once

namespace Vesperlock::inline General::inline Data {
class ErrorData;
}

// What many views ask of the rest of the game in the same way.
namespace Vesperlock::inline General::inline Presenters {

/// At the record's own pitch.
void PlaySound(int audioRecordId, float delay = 0);

void ShowItemInfo(int itemId);

/// Tells the player why a payment was refused.
void ShowRefusal(const ErrorData& error);

} // namespace Vesperlock::inline General::inline Presenters
