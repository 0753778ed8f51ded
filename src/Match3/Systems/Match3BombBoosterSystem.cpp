/*
 * Answers the use of one booster, told apart by its id, by charging up to three gems picked at
 * random from the foreground layer. The handler starts a routine that marks the booster completed,
 * collects the objects once, and then spreads its picks over several frames. The board goes on
 * changing between those frames, so each pick is tested again just before its signal is sent.
 */
#include "Match3/Systems/Match3BombBoosterSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Systems {
namespace {

constexpr int Charges = 3;
constexpr float ChargeInterval = 0.1f;

/// Never again: gone from the board, or no longer a gem on top.
bool IsSpent(Match3ObjectData* object) {
    // The order matters: the list may hold an object that has left the board, so the registry is
    // asked first, and ActiveModification() is used only once a modification is known to exist.
    return !Match3ObjectsCollection::Instance().HasObject(object) || !object->HasModifications() ||
           !object->ActiveModification()->Is<Match3GemModification>();
}

} // namespace

void Match3BombBoosterSystem::Describe(Engine::Schema<Match3BombBoosterSystem>& schema) {
    schema.Id<BoosterData>("boosterId", &Match3BombBoosterSystem::_boosterId);
    schema.Field("modification", &Match3BombBoosterSystem::_modification);
}

void Match3BombBoosterSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&Match3BombBoosterSystem::OnUseBooster>(this);
}

void Match3BombBoosterSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&Match3BombBoosterSystem::OnUseBooster>(this);
}

void Match3BombBoosterSystem::OnUseBooster(const UseBoosterSignal& signal) {
    if (signal.BoosterId == _boosterId) {
        StartRoutine(ExecuteInstructions(BoostersCollection::Instance().GetBoosterById(_boosterId)));
    }
}

Routine Match3BombBoosterSystem::ExecuteInstructions(BoosterData* booster) {
    booster->SetState(BoosterState::Completed);
    // Each use picks from its own list, and drops what can never be charged, so that it always ends.
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjectsByLayer(Match3Layer::Foreground, objects);
    int count = 0;
    // Only a sent charge counts. A locked gem stays in the list and may be drawn again, so the
    // loop waits while all that is left is locked, and ends early once the list is empty.
    while (count < Charges && !objects.empty()) {
        const int index = Engine::Random::Shared().Range(0, static_cast<int>(objects.size()));
        Match3ObjectData* pick = objects[index];
        if (IsSpent(pick)) {
            objects.erase(objects.begin() + index);
            co_await NextFrame();
        } else if (pick->IsLocked()) {
            co_await NextFrame();
        } else {
            SignalsManager::Instance().Send(
                Match3ChargeObjectSignal{.ObjectData = pick, .Modification = _modification, .Break = true});
            ++count;
            co_await Seconds(ChargeInterval);
        }
    }
    co_await NextFrame();
}

} // namespace Vesperlock::Match3::inline Systems
