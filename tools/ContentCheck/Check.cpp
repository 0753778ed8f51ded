#include "ContentCheck/Check.h"

#include "ContentCheck/Rules/Rules.h"

#include <array>

namespace Vesperlock::ContentCheck {
namespace {

/// These can work with content that has not loaded completely.
constexpr std::array GeneralRules{CheckIds, CheckTerms, CheckTexts};

/// These run once everything above has passed, so they may count on every reference and id being good.
constexpr std::array ModuleRules{
    CheckLabels,      CheckOffers,        CheckAvatars, CheckMatch3Levels,
    CheckLinksLevels, CheckMonsterFights, CheckRooms,   CheckStory,
};

} // namespace

std::vector<Engine::Fault> FindFaults() {
    Report report;
    const LoadedContent content(report);
    const auto apply = [&](const auto& rules) {
        for (Rule* rule : rules) {
            report.Try("content", [&] { rule(content, report); });
        }
    };
    apply(GeneralRules);
    if (report.IsEmpty()) {
        apply(ModuleRules);
    }
    return report.Faults();
}

} // namespace Vesperlock::ContentCheck
