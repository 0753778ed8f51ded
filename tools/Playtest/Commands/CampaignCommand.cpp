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
    const QuestData* goal =
        call.Arguments.empty() ? nullptr : &FindRecord<QuestData>(QuestsCollection::Instance(), call.Arguments[0]);
    const CampaignReport report = PlayCampaign(call.Game, goal);
    call.Print(fmt::format("played {:.0f} s of game time in {} visits, {:.0f} s of them waiting {} times for energy; "
                           "the longest step took {:.1f} ms ({:.1f} ms of processor time)",
                           report.Seconds, report.Visits, report.EnergyWaitSeconds, report.EnergyWaits,
                           call.Game.LongestStep() * 1000, call.Game.LongestStepProcessorTime() * 1000));
}

} // namespace

void AddCampaignCommand(CommandTable& table) {
    table.push_back({"campaign [QUEST]", Campaign});
}

} // namespace Vesperlock::Playtest
