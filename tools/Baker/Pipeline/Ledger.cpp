/*
 * Remembers between runs which key produced which files, in a text file inside the output folder.
 * The constructor loads the last run into _saved, Keep and Add build up _current, and Commit
 * compares the two. Commit belongs after the last Keep or Add, since it deletes saved files that
 * _current does not name by then.
 */
#include "Baker/Pipeline/Ledger.h"

#include "Baker/Pipeline/Files.h"
#include "Baker/Pipeline/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LedgerName = ".ledger";

} // namespace

Ledger::Ledger(fs::path folder) : _folder(std::move(folder)) {
    if (!fs::exists(_folder / LedgerName)) {
        return;
    }
    for (const std::string& line : SplitLines(ReadFile(_folder / LedgerName))) {
        // Only the first space separates, so a file name may contain spaces but a key may not.
        if (const auto space = line.find(' '); space != std::string::npos) {
            _saved[line.substr(0, space)].push_back(line.substr(space + 1));
        }
    }
}

bool Ledger::Keep(const std::string& key) {
    const auto entry = _saved.find(key);
    const auto exists = [&](const std::string& file) { return fs::exists(_folder / file); };
    if (entry == _saved.end() || !std::ranges::all_of(entry->second, exists)) {
        return false;
    }
    _current.insert(*entry);
    return true;
}

void Ledger::Add(const std::string& key, const std::string& file) {
    _current[key].push_back(file);
}

void Ledger::Commit() {
    if (_current == _saved) {
        return;
    }
    // Removing comes before saving: if the run stops in between, the old ledger still lists the
    // missing files and Keep returns false for their keys.
    RemoveStaleFiles();
    std::string text;
    for (const auto& [key, files] : _current) {
        for (const std::string& file : files) {
            text += fmt::format("{} {}\n", key, file);
        }
    }
    WriteFile(_folder / LedgerName, text);
    _saved = _current;
}

void Ledger::RemoveStaleFiles() const {
    // Compared by file, not by key: when sounds/a.ogg moves from key 1f to key 2c, the old entry
    // must not delete the new file.
    std::set<std::string> wanted;
    for (const auto& [key, files] : _current) {
        wanted.insert(files.begin(), files.end());
    }
    for (const auto& [key, files] : _saved) {
        for (const std::string& file : files) {
            if (!wanted.contains(file)) {
                fs::remove(_folder / file);
            }
        }
    }
}

} // namespace Vesperlock::Baker
