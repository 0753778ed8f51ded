#pragma once

#include "Engine/Content/Schema.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "General/Presenters/Presenter.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Presenters {

/// Plays its particles whenever a `T` is sent.
template <class T>
class MonsterFightEffectPresenter : public Presenter<> {
public:
    static void Describe(Engine::Schema<MonsterFightEffectPresenter>& schema) {
        schema.Field("particleSystem", &MonsterFightEffectPresenter::_particleSystem);
    }

private:
    void OnEnable() override {
        SignalsManager::Instance().AddListener<T>(this, [this](const T&) { _particleSystem->Play(); });
    }

    void OnDisable() override { SignalsManager::Instance().RemoveListeners(this); }

    Engine::Handle<Engine::ParticleSystem> _particleSystem;
};

/// The monster strikes.
class MonsterFightAttackEffectPresenter final : public MonsterFightEffectPresenter<MonsterFightPlayAttackEffectSignal> {
};
/// An attack card hurts the monster.
class MonsterFightHitEffectPresenter final : public MonsterFightEffectPresenter<MonsterFightHitSignal> {};
/// A defense card strengthens the monster.
class MonsterFightProtectEffectPresenter final : public MonsterFightEffectPresenter<MonsterFightProtectSignal> {};
/// A potion heals the monster.
class MonsterFightHealEffectPresenter final : public MonsterFightEffectPresenter<MonsterFightHealSignal> {};

} // namespace Vesperlock::MonsterFight::inline Presenters
