#pragma once

#include "General/MonoSingleton.h"

#include <string_view>

namespace Vesperlock::inline General::inline Managers {

/// The game's side of the application: device settings, the back key, leaving, and whether a tutorial is showing.
class GameManager final : public MonoSingleton<GameManager> {
public:
    static void Describe(Engine::Schema<GameManager>& schema);

    // For a developer's console or debug buttons. The shipped game offers none of them.
    static void ConsoleAddItemCmd(std::string_view itemName, int count);
    void ConsoleResetEnergyCmd() const;
    void ConsoleAddGemsCmd() const;
    void ConsoleAddCoinsCmd() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnTutorialShown();
    void OnTutorialHidden();

    int _energyItemId = 0;
    int _gemItemId = 0;
    int _coinItemId = 0;
};

} // namespace Vesperlock::inline General::inline Managers
