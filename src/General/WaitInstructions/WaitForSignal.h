#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline WaitInstructions {

/// Done once a `T` has been sent after this step was made, whether or not anybody was asking yet.
template <Signal T>
class WaitForSignal final : public Engine::Object, public Engine::WaitInstruction {
public:
    WaitForSignal() { SignalsManager::Instance().AddListener<&WaitForSignal::OnSignalHandle>(this); }

    bool IsWaiting() override { return _isWaiting; }

private:
    void OnSignalHandle(const T& /*signal*/) {
        SignalsManager::Instance().RemoveListener<&WaitForSignal::OnSignalHandle>(this);
        _isWaiting = false;
    }

    bool _isWaiting = true;
};

} // namespace Vesperlock::inline General::inline WaitInstructions
