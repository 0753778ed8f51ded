/*
 * Reads translation tables into one flat list of terms. TableFiles finds the YAML files, ReadTerms
 * walks them entry by entry, and ReadTerm turns each entry into a name, a location and its texts.
 * Faults gather in a ReadContext, so one run can report several before it raises.
 */
#include "Engine/Localization/LanguageSource.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {
namespace {

TermEntry ReadTerm(const Node::Entry& entry) {
    TermEntry term{.Name = entry.Key.Text(), .Location = entry.Key.Location()};
    for (const auto& [language, text] : entry.Value.Entries()) {
        term.Texts.emplace(language.Text(), text.Text());
    }
    if (term.Texts.empty()) {
        entry.Value.Expected("the term's text in each language");
    }
    return term;
}

} // namespace

void LanguageSource::Describe(Schema<LanguageSource>& schema) {
    schema.Field("tables", &LanguageSource::_tables).Required();
    schema.Expect("'tables' to name a translation table or a folder of them",
                  [](const LanguageSource& source) { return !source.TableFiles().empty(); });
}

std::vector<TermEntry> LanguageSource::ReadTerms() const {
    std::vector<TermEntry> terms;
    std::map<std::string, SourceLocation> seen;
    // `seen` spans all the files, so a term repeated in a second table is caught too, and the
    // message names the first place.
    const auto add = [&](const Node::Entry& entry) {
        if (const auto [first, isNew] = seen.emplace(entry.Key.Text(), entry.Key.Location()); !isNew) {
            entry.Key.Fail(fmt::format("expected a new term, found '{}' of {}:{} again", first->first,
                                       first->second.File, first->second.Line));
        }
        terms.push_back(ReadTerm(entry));
    };

    ReadContext context;
    for (const std::string& file : TableFiles()) {
        context.Try([&] {
            for (const Node table = ContentFiles::ReadYaml(file); const Node::Entry& entry : table.Entries()) {
                // Each entry has its own Try inside the file's, so a bad term does not hide the
                // entries after it.
                context.Try([&] { add(entry); });
            }
        });
    }
    context.ThrowIfFaulty();
    return terms;
}

std::vector<std::string> LanguageSource::TableFiles() const {
    // A file wins over a folder of the same name: for "UI", "UI.yaml" is looked up first.
    if (const std::string file = _tables + ".yaml"; ContentFiles::Locate(file)) {
        return {file};
    }
    return ContentFiles::List(_tables, ".yaml");
}

} // namespace Vesperlock::Engine
