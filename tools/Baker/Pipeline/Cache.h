#pragma once

#include "Baker/Pipeline/Target.h"

namespace Vesperlock::Baker {

/// Results of steps, one file per key. An entry appears whole and never changes, so bakers can share the folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Runs the step unless its result is here, and says whether it ran.
    bool Ensure(const Step& step) const;
    std::string Read(const Step& step) const;
    void DropUnused() const;

private:
    std::filesystem::path EntryPath(const Step& step) const;

    std::filesystem::path _folder;
};

} // namespace Vesperlock::Baker
