#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline WaitInstructions {

/// Done when no animation has to finish, whether or not a dialog is open.
class WaitWhileSessionLocked final : public Engine::WaitInstruction {
public:
    bool IsWaiting() override { return _gameSessionData->Locked(); }

private:
    Engine::Handle<GameSessionData> _gameSessionData = &GameSessionData::Current();
};

} // namespace Vesperlock::inline General::inline WaitInstructions
