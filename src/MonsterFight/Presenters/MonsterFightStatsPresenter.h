#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::MonsterFight::inline Signals {
struct MonsterFightStatsChangedSignal;
}

namespace Vesperlock::MonsterFight::inline Presenters {

/// The monster's health and shield and the player's health; a value that changes gives its label a jolt.
class MonsterFightStatsPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<MonsterFightStatsPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStatsChanged(const MonsterFightStatsChangedSignal& signal) const;
    void ShowValues() const;

    Engine::Handle<Engine::Label> _healthLabel;
    Engine::Handle<Engine::Label> _shieldLabel;
    Engine::Handle<Engine::Label> _playerHealthLabel;
};

} // namespace Vesperlock::MonsterFight::inline Presenters
