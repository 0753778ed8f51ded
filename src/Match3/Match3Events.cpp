/*
 * Keeps the match-3 callback lists together in one Events object held by the engine's run state.
 * The accessors return references into that object, so code that subscribes and code that raises
 * an event meet on the same list.
 */
#include "Match3/Match3Events.h"

#include "Engine/Core/RunState.h"

namespace Vesperlock::Match3::Match3Events {
namespace {

struct Events {
    Engine::CallbackList<> CombinationFound;
    Engine::CallbackList<Vector2Int> ForegroundObjectDestroyed;
    Engine::CallbackList<> NoPossibleCombinationsAvailable;
};

Events& Current() {
    return Engine::RunState<Events>();
}

} // namespace

Engine::CallbackList<>& OnCombinationFound() {
    return Current().CombinationFound;
}

Engine::CallbackList<Vector2Int>& OnForegroundObjectDestroyed() {
    return Current().ForegroundObjectDestroyed;
}

Engine::CallbackList<>& OnNoPossibleCombinationsAvailable() {
    return Current().NoPossibleCombinationsAvailable;
}

} // namespace Vesperlock::Match3::Match3Events
