/*
 * Sets up the device and links application events to the signal bus: back presses, pause and quit
 * are sent out as signals, while tutorial signals come in and set a flag in the session data. The
 * console commands change item counts directly through the items collection. Listeners are
 * registered on enable and removed on disable, so the two lists must match.
 */
#include "General/Managers/GameManager.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Input/InputSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::inline General::inline Managers {

void GameManager::Describe(Engine::Schema<GameManager>& schema) {
    schema.Id<EnergyItemData>("energyItemId", &GameManager::_energyItemId);
    schema.Id<ItemData>("gemItemId", &GameManager::_gemItemId);
    schema.Id<ItemData>("coinItemId", &GameManager::_coinItemId);
    schema.Action("ConsoleResetEnergyCmd", &GameManager::ConsoleResetEnergyCmd);
    schema.Action("ConsoleAddGemsCmd", &GameManager::ConsoleAddGemsCmd);
    schema.Action("ConsoleAddCoinsCmd", &GameManager::ConsoleAddCoinsCmd);
}

void GameManager::ConsoleAddItemCmd(std::string_view itemName, int count) {
    // An unknown name only logs an error; no count changes.
    if (ItemData* item = ItemsCollection::Instance().GetItemByName(itemName)) {
        item->ChangeCount(count, "Changed from Add Item Console command");
    } else {
        Engine::Log::Error("Item with name {} not found.", itemName);
    }
}

void GameManager::ConsoleResetEnergyCmd() const {
    auto& energy = ItemsCollection::Instance().Require<EnergyItemData>(_energyItemId);
    // Sets an absolute count, the maximum, while the other commands pass a difference.
    energy.SetCount(energy.MaxEnergy(), "Changed from Reset Energy Console command");
}

void GameManager::ConsoleAddGemsCmd() const {
    ItemsCollection::Instance().Require(_gemItemId).ChangeCount(100, "Changed from Add Gems Console command");
}

void GameManager::ConsoleAddCoinsCmd() const {
    ItemsCollection::Instance().Require(_coinItemId).ChangeCount(400, "Changed from Add Coins Console command");
}

void GameManager::OnEnable() {
    // Assigns the whole settings object, so a member not named here falls back to its default.
    // Disabling does not undo it.
    Engine::Application::Current().Device() = {.TargetFrameRate = 60, .VerticalSync = false, .KeepScreenAwake = true};

    auto& signals = SignalsManager::Instance();
    signals.AddListener<TutorialShowPointerSignal, &GameManager::OnTutorialShown>(this);
    signals.AddListener<TutorialShowMessageSignal, &GameManager::OnTutorialShown>(this);
    signals.AddListener<TutorialShowMaskPointSignal, &GameManager::OnTutorialShown>(this);
    signals.AddListener<TutorialHideSignal, &GameManager::OnTutorialHidden>(this);
}

void GameManager::OnDisable() {
    auto& signals = SignalsManager::Instance();
    signals.RemoveListener<TutorialShowPointerSignal, &GameManager::OnTutorialShown>(this);
    signals.RemoveListener<TutorialShowMessageSignal, &GameManager::OnTutorialShown>(this);
    signals.RemoveListener<TutorialShowMaskPointSignal, &GameManager::OnTutorialShown>(this);
    signals.RemoveListener<TutorialHideSignal, &GameManager::OnTutorialHidden>(this);
}

void GameManager::OnUpdate() {
    if (Engine::Input::Current().BackWentDown()) {
        SignalsManager::Instance().Send(InputBackSignal{});
    }
}

void GameManager::OnApplicationPause(bool paused) {
    // Resuming sends nothing.
    if (paused) {
        SignalsManager::Instance().Send(GameStoppedSignal{});
    }
}

void GameManager::OnApplicationQuit() {
    // The same signal as on pause, so a pause followed by a quit sends it twice and listeners must
    // cope with that.
    SignalsManager::Instance().Send(GameStoppedSignal{});
}

void GameManager::OnTutorialShown() {
    // A flag, not a counter: a pointer and a message may both set it, and a single hide signal
    // clears it.
    GameSessionData::Current().HasActiveTutorial = true;
}

void GameManager::OnTutorialHidden() {
    GameSessionData::Current().HasActiveTutorial = false;
}

} // namespace Vesperlock::inline General::inline Managers
