/*
 * Holds the run's dictionary and turns term names into text. AddSource fills the dictionary,
 * Translate looks a term up, and ApplyParameters fills the named places, asking the caller's
 * values before the registered providers. What changes sits in one Dictionary fetched through
 * RunState, so the functions here share the same language, terms and providers.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Localization/LanguageSource.h"

#include <set>

namespace Vesperlock::Engine::Localization {
namespace {

struct Dictionary {
    std::string Language{DefaultLanguage};
    std::map<std::string, TermEntry, std::less<>> Terms;
    std::vector<Handle<IParameterProvider>> Providers;
    // Problems already logged, by their full message.
    std::set<std::string> Reported;
};

void ReportOnce(const std::string& problem) {
    if (RunState<Dictionary>().Reported.insert(problem).second) {
        Log::Write(LogLevel::Error, problem);
    }
}

std::optional<std::string> ValueOf(std::string_view name, const TextParameters& parameters) {
    if (const auto given = parameters.find(name); given != parameters.end()) {
        return given->second;
    }
    // A copy, because a provider may add or remove providers while it answers.
    for (const auto providers = RunState<Dictionary>().Providers; const auto& provider : providers) {
        if (auto value = provider ? provider->GetParameterValue(name) : std::nullopt) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

void AddSource(const LanguageSource& source) {
    // ReadTerms finishes before the first term is added, so a source that raises adds nothing.
    for (const TermEntry& term : source.ReadTerms()) {
        RunState<Dictionary>().Terms.try_emplace(term.Name, term);
    }
}

const std::string& CurrentLanguage() {
    return RunState<Dictionary>().Language;
}

void SetCurrentLanguage(std::string code) {
    RunState<Dictionary>().Language = std::move(code);
}

bool HasTerm(std::string_view term) {
    return RunState<Dictionary>().Terms.contains(term);
}

std::string Translate(std::string_view term) {
    if (term.empty()) {
        return {};
    }
    const auto& terms = RunState<Dictionary>().Terms;
    const auto entry = terms.find(term);
    if (entry == terms.end()) {
        ReportOnce(fmt::format("Missing translation term '{}'", term));
        return std::string(term);
    }
    const auto& texts = entry->second.Texts;
    auto text = texts.find(CurrentLanguage());
    if (text == texts.end()) {
        ReportOnce(fmt::format("The term '{}' has no text in the language '{}'", term, CurrentLanguage()));
        // This second lookup may fail as well, and then the term's own name is returned.
        text = texts.find(DefaultLanguage);
    }
    return text != texts.end() ? text->second : std::string(term);
}

std::string Format(std::string_view term, const TextParameters& parameters) {
    return ApplyParameters(Translate(term), parameters);
}

std::string ApplyParameters(std::string_view text, const TextParameters& parameters) {
    std::string result;
    // Values go to `result` while only `text` is searched, so braces inside a value are not
    // expanded again. For "Hi {name}!" the place is "{name}", the name is the inner 4 of its 6
    // characters, and "!" is searched next.
    for (auto place = FindParameter(text); !place.empty(); place = FindParameter(text)) {
        result.append(text.begin(), place.begin());
        if (const auto value = ValueOf(place.substr(1, place.size() - 2), parameters)) {
            result += HasTerm(*value) ? Translate(*value) : *value;
        } else {
            result += place;
        }
        text = {place.end(), text.end()};
    }
    return result.append(text);
}

void AddParameterProvider(IParameterProvider& provider) {
    // Removing it first keeps a provider from being listed twice; adding it again moves it to the
    // end of the order.
    RemoveParameterProvider(provider);
    RunState<Dictionary>().Providers.emplace_back(&provider);
}

void RemoveParameterProvider(const IParameterProvider& provider) {
    // Handles that have died are swept out on the way.
    std::erase_if(RunState<Dictionary>().Providers, [&](const auto& known) { return !known || known == &provider; });
}

} // namespace Vesperlock::Engine::Localization
