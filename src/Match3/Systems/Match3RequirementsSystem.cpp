/*
 * Lowers the count of the goal that matches a collected modification, and after each change checks
 * all goals together. When none is left open it switches itself off first and only then sends the
 * solved signal.
 */
#include "Match3/Systems/Match3RequirementsSystem.h"

#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"

#include <algorithm>

namespace Vesperlock::Match3::inline Systems {

void Match3RequirementsSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&Match3RequirementsSystem::OnModificationCollected>(this);
}

void Match3RequirementsSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&Match3RequirementsSystem::OnModificationCollected>(this);
}

void Match3RequirementsSystem::OnModificationCollected(const Match3ModificationCollectedSignal& signal) {
    auto& requirements = Match3RequirementsCollection::Instance();
    Match3RequirementData* goal = requirements.GetRequirementByModification(signal.Modification);
    // A modification that no goal asks for changes nothing.
    if (goal == nullptr) {
        return;
    }
    goal->SetCount(goal->Count() - 1);
    requirements.GetRequirements(_requirements);
    // Below zero counts as met too, since a finished goal is still lowered while others are open.
    if (std::ranges::all_of(_requirements, [](const Match3RequirementData* open) { return open->Count() <= 0; })) {
        // Later collections count nothing.
        SetEnabled(false);
        SignalsManager::Instance().Send(LocationSolvedSignal{});
    }
}

} // namespace Vesperlock::Match3::inline Systems
