#pragma once

#include "Engine/Content/Scenes.h"
#include "Engine/UI/ColorBlock.h"
#include "General/Config/ConfigData.h"

namespace Vesperlock::inline General::inline Config {

/// What is loaded at start-up, and the settings that the whole game shares. Times are in seconds.
class GeneralConfig final : public ConfigData {
public:
    static void Describe(Engine::Schema<GeneralConfig>& schema);
    static const GeneralConfig& Current();

    const std::vector<std::string>& AssetsLabels() const { return _assetsLabels; }
    const std::vector<Engine::SceneReference>& ScenesReferences() const { return _scenesReferences; }
    const Engine::SceneReference& LoadingSceneReference() const { return _loadingSceneReference; }
    int CoinItemId() const { return _coinItemId; }
    int GemItemId() const { return _gemItemId; }
    /// Only for the notification's estimate of full energy: play uses the energy item's own period.
    float EnergyRestoreTime() const { return _energyRestoreTime; }
    float LocationDuration() const { return _challengeStageTime; }
    int MapLocationId() const { return _mapLocationId; }
    float BoosterReloadTime() const { return _boosterReloadTime; }
    const Engine::ColorBlock& ButtonColor() const { return _buttonColor; }
    float RouletteFreeTurnReloadTime() const { return _rouletteFreeTurnReloadTime; }
    int DailyBonusClaimCooldown() const { return _dailyBonusClaimCooldown; }

private:
    std::vector<std::string> _assetsLabels;
    std::vector<Engine::SceneReference> _scenesReferences;
    Engine::SceneReference _loadingSceneReference;
    int _coinItemId = 0;
    int _gemItemId = 0;
    float _energyRestoreTime = 120;
    float _challengeStageTime = 180;
    int _mapLocationId = 0;
    float _boosterReloadTime = 10;
    Engine::ColorBlock _buttonColor;
    float _rouletteFreeTurnReloadTime = 0;
    int _dailyBonusClaimCooldown = 86400;
};

} // namespace Vesperlock::inline General::inline Config
