#pragma once

#include "Engine/Core/RoutineRun.h"

#include <memory>
#include <vector>

namespace Vesperlock::Engine {

/// Resumes the routines of the run once per frame, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAll(const Object& owner);
    void Step();

private:
    std::vector<std::unique_ptr<RoutineRun>> _runs;
};

} // namespace Vesperlock::Engine
