#pragma once

#include "Engine/Localization/Parameters.h"

namespace Vesperlock::Engine {

class LanguageSource;

/// Turns terms into text in the player's language.
namespace Localization {

/// The language at the start of a run, and the one that stands in for a missing translation.
inline constexpr std::string_view DefaultLanguage = "en";

/// Makes the source's terms known. Where two sources have one term, the earlier holds.
void AddSource(const LanguageSource& source);

const std::string& CurrentLanguage();
void SetCurrentLanguage(std::string code);

bool HasTerm(std::string_view term);

/// The term's text as written, parameters unfilled. A missing term is logged once and comes back as itself;
/// the empty term is the empty text.
std::string Translate(std::string_view term);

/// `Translate`, then `ApplyParameters`.
std::string Format(std::string_view term, const TextParameters& parameters = {});

/// Fills each `{name}` from `parameters`, or else from the first global provider that answers; one that nobody
/// answers stays as written. A value that is itself a term is translated. Values are not searched for parameters.
std::string ApplyParameters(std::string_view text, const TextParameters& parameters = {});

/// Providers are asked in the order they were added, and drop out when they die.
void AddParameterProvider(IParameterProvider& provider);
void RemoveParameterProvider(const IParameterProvider& provider);

} // namespace Localization
} // namespace Vesperlock::Engine
