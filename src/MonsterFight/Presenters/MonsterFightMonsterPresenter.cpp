/*
 * Dresses a scene object with the skeleton of the current fight's monster and plays the monster's
 * turn. An attack signal starts a routine that holds the session lock throughout, plays the swing,
 * sends the effect signal and then takes one point from the player's health. The session data
 * supplies the monster and both health values, so it must be set before this presenter is enabled.
 */
#include "MonsterFight/Presenters/MonsterFightMonsterPresenter.h"

#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/MonsterData.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Presenters {
namespace {

constexpr float BeforeAttackSeconds = 1;
/// From the start of the swing to the moment the blow lands, as the "attack" animations are drawn.
constexpr float SwingSeconds = 0.8F;
constexpr float BlowSeconds = 0.2F;

} // namespace

void MonsterFightMonsterPresenter::Describe(Engine::Schema<MonsterFightMonsterPresenter>& schema) {
    schema.Field("view", &MonsterFightMonsterPresenter::_view);
    schema.Field("viewSortingLayer", &MonsterFightMonsterPresenter::_viewSortingLayer);
}

void MonsterFightMonsterPresenter::OnEnable() {
    const MonsterData& monster = *MonsterFightSessionData::Current().Monster;
    // The skeleton component is added once. A later enable reuses it and only sets skin, animation
    // and layer again.
    if (!_animation) {
        _animation = &_view->AddComponent<Engine::SkeletonRenderer>(*monster.SkeletalAsset());
    }
    _animation->SetSkin(monster.Skin());
    _animation->Play(monster.Animation());
    _animation->SetSortingLayer(_viewSortingLayer);
    // Registered under this presenter, so that RemoveListeners(this) also drops the lambda.
    SignalsManager::Instance().AddListener<MonsterFightMonsterAttackSignal>(
        this, [this](const MonsterFightMonsterAttackSignal&) { StartRoutine(AttackInstructions()); });
}

void MonsterFightMonsterPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

Routine MonsterFightMonsterPresenter::AttackInstructions() {
    GameSessionData& session = GameSessionData::Current();
    MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    session.Lock(Hash());
    // A fight already decided gets no blow. This exit has to release the lock as well, with the
    // same Hash() that took it.
    if (fight.MonsterHealth() <= 0 || fight.PlayerHealth() <= 0) {
        session.Unlock(Hash());
        co_return;
    }
    co_await Seconds(BeforeAttackSeconds);
    _animation->Play("attack");
    co_await Seconds(SwingSeconds);
    SignalsManager::Instance().Send(MonsterFightPlayAttackEffectSignal{});
    // The health falls 1 + 0.8 + 0.2 = 2 seconds after the turn starts, 0.2 seconds after the
    // effect signal.
    co_await Seconds(BlowSeconds);
    // The judging runs inside: this blow may end the fight.
    fight.SetPlayerHealth(fight.PlayerHealth() - 1);
    // Released only after the health is written, so the session is still locked while that write
    // is judged.
    session.Unlock(Hash());
    _animation->Play("idle");
}

} // namespace Vesperlock::MonsterFight::inline Presenters
