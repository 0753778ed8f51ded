#pragma once

#include "Engine/Content/Asset.h"

#include <map>

namespace Vesperlock::Engine {

/// What one term says in each language.
struct TermEntry {
    std::string Name;
    SourceLocation Location;
    /// By language code. `ParameterNames` tells the parameters of each.
    std::map<std::string, std::string, std::less<>> Texts;
};

/// Names translation tables: a folder of them, or one file without its extension. A table is a map of terms:
///
///     Dialog.Greeting: {en: "Good evening, {name}!", ru: "Добрый вечер, {name}!"}
class LanguageSource final : public Asset {
public:
    static void Describe(Schema<LanguageSource>& schema);

    /// Every term, by file name and then as written. A malformed or repeated term raises a `ContentError`.
    std::vector<TermEntry> ReadTerms() const;

private:
    std::vector<std::string> TableFiles() const;

    std::string _tables;
};

} // namespace Vesperlock::Engine
