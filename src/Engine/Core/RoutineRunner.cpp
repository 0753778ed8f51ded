/*
 * Runs a new routine to its first wait at once, then advances it on each Step, the only place
 * where ended runs are deleted.
 */
#include "Engine/Core/RoutineRunner.h"

namespace Vesperlock::Engine {

RoutineHandle RoutineRunner::Start(const Object& owner, Routine routine) {
    RoutineRun& run = *_runs.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
    run.Advance();
    return RoutineHandle(run);
}

// Both loops go by index: game code may start further routines meanwhile.
void RoutineRunner::StopAll(const Object& owner) {
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (_runs[i]->BelongsTo(owner)) {
            _runs[i]->Stop();
        }
    }
}

void RoutineRunner::Step() {
    // The count is fixed beforehand, so a routine started during the loop is not advanced twice.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        _runs[i]->Advance();
    }
    std::erase_if(_runs, [](const auto& run) { return !run->IsRunning(); });
}

} // namespace Vesperlock::Engine
