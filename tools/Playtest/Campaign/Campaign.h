#pragma once

#include <map>
#include <string>

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::Playtest {

class Driver;

/// How often a location was entered, and won.
struct LocationTally {
    int Attempts = 0;
    int Wins = 0;
};

/// What playing the story took, in game time.
struct CampaignReport {
    /// From the start to the end, waits for energy included.
    double Seconds = 0;
    /// The times the clock was let run until there was energy enough, and how long that took together.
    int EnergyWaits = 0;
    double EnergyWaitSeconds = 0;
    /// How far in the first of them began; negative when there was none.
    double FirstEnergyWait = -1;
    /// The locations entered, and those of them that were lost.
    int Visits = 0;
    int Losses = 0;
    /// By the location's name.
    std::map<std::string, LocationTally> Locations;
};

/// Plays the story on from whatever the save holds until `goal` is closed, or every quest when it is null. It acts
/// only by touches and by letting the clock run while energy comes back, and reads the game's state only to decide.
/// Raises an error when it finds nothing to do before that. A location that is lost is entered again. As a person it
/// plays the locations with what the screen shows alone, and may lose them more often.
CampaignReport PlayCampaign(Driver& game, const QuestData* goal, bool asPerson = false);

} // namespace Vesperlock::Playtest
