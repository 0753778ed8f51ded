#pragma once

#include "Engine/Core/Error.h"

#include <string>
#include <vector>

namespace Vesperlock::Engine {

struct SourceLocation {
    std::string File;
    /// From 1; 0 for the file as a whole.
    int Line = 0;

    auto operator<=>(const SourceLocation&) const = default;
};

struct Fault {
    SourceLocation Location;
    std::string Message;

    /// "scenes/map.yaml:12: expected a number, found 'far'"
    std::string ToString() const;
    auto operator<=>(const Fault&) const = default;
};

/// Everything that was found wrong with a piece of content, a line for each fault.
class ContentError final : public Error {
public:
    explicit ContentError(std::vector<Fault> faults);
    ContentError(SourceLocation location, std::string message);

    const std::vector<Fault>& Faults() const { return _faults; }

private:
    std::vector<Fault> _faults;
};

} // namespace Vesperlock::Engine
