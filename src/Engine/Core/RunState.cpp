/*
 * Releases run states in reverse order of registration.
 */
#include "Engine/Core/RunState.h"

#include <vector>

namespace Vesperlock::Engine::Detail {
namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

void AtEndOfRun(void (*release)()) {
    Releases().push_back(release);
}

void ReleaseRunState() {
    while (!Releases().empty()) {
        const auto release = Releases().back();
        // Taken off before the call, because a release may register another, which the loop then
        // also runs.
        Releases().pop_back();
        release();
    }
}

} // namespace Vesperlock::Engine::Detail
