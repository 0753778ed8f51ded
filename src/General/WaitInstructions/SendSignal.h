#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline WaitInstructions {

/// Sends its signal when its turn comes, and is done at once.
template <Signal T>
class SendSignal final : public Engine::WaitInstruction {
public:
    explicit SendSignal(T signal) : _signal(std::move(signal)) {}

    bool IsWaiting() override {
        SignalsManager::Instance().Send(_signal);
        return false;
    }

private:
    T _signal;
};

} // namespace Vesperlock::inline General::inline WaitInstructions
