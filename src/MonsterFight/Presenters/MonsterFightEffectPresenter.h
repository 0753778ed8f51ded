#pragma once

#include "Engine/Content/Schema.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Presenters/Presenter.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Presenters {

/// Plays its particles, and a sound when it has one, whenever a `T` is sent.
template <class T>
class MonsterFightEffectPresenter : public Presenter<> {
public:
    static void Describe(Engine::Schema<MonsterFightEffectPresenter>& schema) {
        schema.Field("particleSystem", &MonsterFightEffectPresenter::_particleSystem);
        schema.template Id<AudioRecordData>("audioRecordId", &MonsterFightEffectPresenter::_audioRecordId).Optional();
    }

private:
    void OnEnable() override {
        SignalsManager::Instance().AddListener<T>(this, [this](const T&) {
            _particleSystem->Play();
            if (_audioRecordId != 0) {
                PlaySound(_audioRecordId);
            }
        });
    }

    void OnDisable() override { SignalsManager::Instance().RemoveListeners(this); }

    Engine::Handle<Engine::ParticleSystem> _particleSystem;
    int _audioRecordId = 0;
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
