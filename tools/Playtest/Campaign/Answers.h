#pragma once

#include "Playtest/Campaign/Errands.h"

#include <optional>

namespace Vesperlock::Playtest {

class Driver;
struct CampaignReport;

/// Answers the dialog in front, as a player on `errand` would, and forgets the errand once the dialog has carried it
/// out. False when no dialog is open.
bool AnswerDialog(Driver& game, std::optional<Errand>& errand, CampaignReport& report);

} // namespace Vesperlock::Playtest
