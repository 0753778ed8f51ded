#pragma once

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::Playtest {

class Driver;

/// What playing the story took, in game time.
struct CampaignReport {
    /// From the start to the end, waits for energy included.
    double Seconds = 0;
    /// The times the clock was let run until there was energy enough, and how long that took together.
    int EnergyWaits = 0;
    double EnergyWaitSeconds = 0;
    /// The locations entered, and those of them that were lost.
    int Visits = 0;
    int Losses = 0;
};

/// Plays the story on from whatever the save holds until `goal` is closed, or every quest when it is null. It acts
/// only by touches and by letting the clock run while energy comes back, and reads the game's state only to decide.
/// Raises an error when it finds nothing to do before that.
CampaignReport PlayCampaign(Driver& game, const QuestData* goal);

} // namespace Vesperlock::Playtest
