/*
 * Plays the campaign from the console line and prints what the report says: time played, visits,
 * waits for energy, the slowest step, and attempts and wins by location. The game is brought to
 * idle before play begins.
 */
#include "General/Data/Collections/QuestsCollection.h"
#include "Playtest/Campaign/Campaign.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Records.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

void Campaign(Call& call) {
    call.Game.Idle();
    // A leading "person" is a mode and not a quest, so it is cut off before the goal is read:
    // "campaign person X" and "campaign X" both aim for X. Without a quest the goal is null.
    const bool asPerson = !call.Arguments.empty() && call.Arguments[0] == "person";
    const auto arguments = call.Arguments.subspan(asPerson ? 1 : 0);
    const QuestData* goal =
        arguments.empty() ? nullptr : &FindRecord<QuestData>(QuestsCollection::Instance(), arguments[0]);
    const CampaignReport report = PlayCampaign(call.Game, goal, asPerson);
    call.Print(fmt::format("played {:.0f} s of game time in {} visits, {:.0f} s of them waiting {} times for energy; "
                           "the longest step took {:.1f} ms ({:.1f} ms of processor time)",
                           report.Seconds, report.Visits, report.EnergyWaitSeconds, report.EnergyWaits,
                           call.Game.LongestStep() * 1000, call.Game.LongestStepProcessorTime() * 1000));
    // A negative start means that no wait was recorded, and the line is left out.
    if (report.FirstEnergyWait >= 0) {
        call.Print(fmt::format("the first wait for energy began {:.0f} s in", report.FirstEnergyWait));
    }
    for (const auto& [location, tally] : report.Locations) {
        call.Print(fmt::format("{}: {} attempts, {} wins", location, tally.Attempts, tally.Wins));
    }
}

} // namespace

void AddCampaignCommand(CommandTable& table) {
    table.push_back({"campaign [person] [QUEST]", Campaign});
}

} // namespace Vesperlock::Playtest
