#include "Engine/Content/ContentError.h"

namespace Vesperlock::Engine {
namespace {

std::string Lines(const std::vector<Fault>& faults) {
    std::string lines;
    for (const Fault& fault : faults) {
        lines += (lines.empty() ? "" : "\n") + fault.ToString();
    }
    return lines;
}

} // namespace

std::string Fault::ToString() const {
    if (Location.Line == 0) {
        return fmt::format("{}: {}", Location.File, Message);
    }
    return fmt::format("{}:{}: {}", Location.File, Location.Line, Message);
}

ContentError::ContentError(std::vector<Fault> faults) : Error("{}", Lines(faults)), _faults(std::move(faults)) {}

ContentError::ContentError(SourceLocation location, std::string message)
    : ContentError(std::vector<Fault>{{std::move(location), std::move(message)}}) {}

} // namespace Vesperlock::Engine
