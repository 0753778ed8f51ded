/*
 * Lists names that exist only in code as mentions, in the same form as those collected from
 * content. Each carries the line of its own entry below, so a fault about a name leads to the
 * place where it is listed.
 */
#include "ContentCheck/NamedInCode.h"

#include "Engine/Services/Local/LocalRewardedVideo.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Data/Requirements/QuestStateRequirementData.h"
#include "General/Localization/LocalizationParams.h"

#include <source_location>

namespace Vesperlock::ContentCheck {
namespace {

using Kind = Engine::Mention::Kind;

// The default argument is evaluated where `Named` is called, not here, which gives each entry its
// own line. An entry must therefore call this directly: through another helper, all would share
// that helper's line. The path is a literal and has to follow this file if it moves.
Engine::Mention Named(Kind kind, std::string_view name, std::source_location entry = std::source_location::current()) {
    return {.What = kind,
            .Value = std::string(name),
            .Location = {"tools/ContentCheck/NamedInCode.cpp", static_cast<int>(entry.line())}};
}

} // namespace

std::vector<Engine::Mention> NamedInCode() {
    return {
        Named(Kind::Prefab, Engine::LocalRewardedVideo::CardPrefab),
        Named(Kind::Term, LocalizationParams::ParameterGenderMale),
        Named(Kind::Term, LocalizationParams::ParameterGenderFemale),
        Named(Kind::Term, ItemRequirementData::ErrorMessageTranslationTerm),
        Named(Kind::Term, QuestStateRequirementData::ErrorMessageTranslationTerm),
        Named(Kind::Term, "Hints.CombineCollection"),
        Named(Kind::Term, "Hints.ExploreLocation"),
        Named(Kind::Term, "Hints.FightMonster"),
        Named(Kind::Term, "Hints.RepairBuilding"),
    };
}

} // namespace Vesperlock::ContentCheck
