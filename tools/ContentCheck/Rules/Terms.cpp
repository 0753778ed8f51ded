/*
 * Checks the translation terms in two passes. The first reads the terms of each language source,
 * tests the languages and parameters of each term, and gathers its name. The second goes through
 * the mentions of terms and reports those whose name was not gathered, so it can begin only once
 * all sources are read. A fault is added to the report and the check goes on, so one run can tell
 * of several.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Engine/Localization/LanguageSource.h"
#include "Engine/Localization/Localization.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

namespace Vesperlock::ContentCheck {
namespace {

using Engine::Localization::DefaultLanguage;

// Both the required and the permitted languages: a term needs a text that is not empty in each of
// these, and a text in any other is reported.
constexpr std::array<std::string_view, 2> Languages{DefaultLanguage, "ru"};

void CheckLanguages(const Engine::TermEntry& term, Report& report) {
    for (const std::string_view language : Languages) {
        if (const auto text = term.Texts.find(language); text == term.Texts.end() || text->second.empty()) {
            report.Add(term.Location, "expected a text in '{}' for '{}', found none", language, term.Name);
        }
    }
    for (const auto& [language, text] : term.Texts) {
        if (std::ranges::count(Languages, language) == 0) {
            report.Add(term.Location, "expected one of the languages {}, found '{}'", fmt::join(Languages, ", "),
                       language);
        }
    }
}

void CheckParameters(const Engine::TermEntry& term, Report& report) {
    const auto original = term.Texts.find(DefaultLanguage);
    // Without the default language's text there is nothing to compare with, and CheckLanguages has
    // already reported that it is absent.
    if (original == term.Texts.end()) {
        return;
    }
    const auto expected = Engine::ParameterNames(original->second);
    for (const auto& [language, text] : term.Texts) {
        if (const auto found = Engine::ParameterNames(text); found != expected) {
            report.Add(term.Location, "expected the parameters [{}] in '{}' as in '{}', found [{}]",
                       fmt::join(expected, ", "), language, DefaultLanguage, fmt::join(found, ", "));
        }
    }
}

} // namespace

void CheckTerms(const LoadedContent& content, Report& report) {
    std::set<std::string> known;
    for (const auto* source : content.Assets<Engine::LanguageSource>()) {
        for (const Engine::TermEntry& term : source->ReadTerms()) {
            CheckLanguages(term, report);
            CheckParameters(term, report);
            known.insert(term.Name);
        }
    }
    for (const Engine::Mention& mention : LoadedContent::Mentions(Engine::Mention::Kind::Term)) {
        if (!known.contains(mention.Value)) {
            report.Add(mention.Location, "expected a translation term, found '{}'", mention.Value);
        }
    }
}

} // namespace Vesperlock::ContentCheck
