#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/ActionsManager.h"

namespace Vesperlock::inline General::inline WaitInstructions {

/// Done when the screen is free and the instruction queue is empty. The queue waits for a free screen in one step and
/// opens its dialog in the next, so a routine that opens a dialog of its own waits for both, and its dialog takes its
/// turn behind the queued ones instead of opening over them.
class WaitForTurnOnScreen final : public Engine::WaitInstruction {
public:
    bool IsWaiting() override {
        return _gameSessionData->Paused() || _gameSessionData->Locked() || !ActionsManager::Instance().IsFree();
    }

private:
    Engine::Handle<GameSessionData> _gameSessionData = &GameSessionData::Current();
};

} // namespace Vesperlock::inline General::inline WaitInstructions
