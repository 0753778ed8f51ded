#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline WaitInstructions {

/// Done when the game is neither paused nor locked: no dialog is open and no animation has to finish.
class WaitForFreeScreen final : public Engine::WaitInstruction {
public:
    bool IsWaiting() override { return _gameSessionData->Paused() || _gameSessionData->Locked(); }

private:
    Engine::Handle<GameSessionData> _gameSessionData = &GameSessionData::Current();
};

} // namespace Vesperlock::inline General::inline WaitInstructions
