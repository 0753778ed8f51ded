#include "General/Systems/Drop/SilentCollectDropSystem.h"

#include "General/Data/Collections/DropCollection.h"
#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline Systems::inline Drop {

void SilentCollectDropSystem::OnLateUpdate() {
    const auto& session = GameSessionData::Current();
    if (!session.Paused() && !session.Locked()) {
        DropCollection::Instance().CreditSilent();
    }
}

// An application in the background may be ended without another word.
void SilentCollectDropSystem::OnApplicationPause(bool paused) {
    if (paused) {
        DropCollection::Instance().CreditSilent();
    }
}

void SilentCollectDropSystem::OnApplicationQuit() {
    DropCollection::Instance().CreditSilent();
}

} // namespace Vesperlock::inline General::inline Systems::inline Drop
