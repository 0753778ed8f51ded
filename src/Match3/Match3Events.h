#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"

namespace Vesperlock::Match3::Match3Events {

/// A search pass found at least one match.
Engine::CallbackList<>& OnCombinationFound();
/// A view destroyed the foreground object of that cell; plates and rocks there or beside it break.
Engine::CallbackList<Vector2Int>& OnForegroundObjectDestroyed();
/// The board is at rest and no move is possible.
Engine::CallbackList<>& OnNoPossibleCombinationsAvailable();

} // namespace Vesperlock::Match3::Match3Events
