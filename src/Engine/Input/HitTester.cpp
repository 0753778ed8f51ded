/*
 * Enters a tester in the event system on enabling and takes it out on disabling.
 */
#include "Engine/Input/HitTester.h"

#include "Engine/Input/EventSystem.h"

namespace Vesperlock::Engine {

void HitTester::OnEnable() {
    EventSystem::Current().Add(*this);
}

void HitTester::OnDisable() {
    EventSystem::Current().Remove(*this);
}

} // namespace Vesperlock::Engine
