/*
 * Hands the start panel a configured location when the game has loaded in a first session, and
 * leaves later sessions alone.
 */
#include "General/Systems/Tutorials/New/PreloadTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/World.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/LocationData.h"
#include "General/Presenters/Loading/LoginPanelPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

void PreloadTutorialSystem::Describe(Engine::Schema<PreloadTutorialSystem>& schema) {
    schema.Id<LocationData>("firstLocationId", &PreloadTutorialSystem::_firstLocationId);
}

void PreloadTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &PreloadTutorialSystem::OnGameLoaded>(this);
}

void PreloadTutorialSystem::OnGameLoaded() const {
    // Checked when the signal arrives, not on enabling, so the profile is read after loading.
    // Sessions 0 and 1 go on, 2 returns.
    if (ProfilesCollection::Instance().GetActiveProfile().Session() > 1) {
        return;
    }
    auto* loginPanel = Engine::World::Current().FindComponent<LoginPanelPresenter>();
    // A missing panel is an error only in a first session, since later ones have returned before
    // the search.
    if (loginPanel == nullptr) {
        throw Engine::Error("No start panel to send the first launch to location {}", _firstLocationId);
    }
    loginPanel->SetLocationId(_firstLocationId);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
