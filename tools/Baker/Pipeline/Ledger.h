#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vesperlock::Baker {

/// Which files of the output folder were made from which inputs.
class Ledger {
public:
    /// Reads what the last run left in the folder.
    explicit Ledger(std::filesystem::path folder);

    /// Carries the last run's files for the key over to this run; false when it has none or one is missing.
    bool Keep(const std::string& key);
    void Add(const std::string& key, const std::string& file);

    /// Writes the ledger, and removes the files of the last run that this one has neither kept nor added.
    void Commit();

private:
    using Entries = std::map<std::string, std::vector<std::string>>;

    void RemoveStaleFiles() const;

    std::filesystem::path _folder;
    Entries _saved;
    Entries _current;
};

} // namespace Vesperlock::Baker
