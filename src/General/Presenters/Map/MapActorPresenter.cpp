/*
 * Walks an actor along a path and shows them while they have a quest. Enabling and quest signals
 * just raise a flag; the next late update that isn't paused lowers it and starts a routine, which
 * finds a quest, shows or hides the view and lets go of a closed quest. A pause stops the walk and
 * leaves the flag raised for later.
 */
#include "General/Presenters/Map/MapActorPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Data/ActorData.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Map/MapFigures.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void MapActorPresenter::Describe(Engine::Schema<MapActorPresenter>& schema) {
    using Self = MapActorPresenter;
    schema.Id<ActorData>("actorId", &Self::_actorId);
    schema.Field("view", &Self::_view);
    schema.Field("viewTransform", &Self::_viewTransform);
    schema.Field("path", &Self::_path).Optional();
    schema.Field("speed", &Self::_speed);
    schema.Field("positionUnits", &Self::_positionUnits);
    schema.Field("highlightEffect", &Self::_highlightEffect);
    schema.Field("fadeDuration", &Self::_fadeDuration).AtLeast(0);
}

void MapActorPresenter::OnTap(Vector3 /*position*/) {
    if (_currentQuest != nullptr) {
        SignalsManager::Instance().Send(ActivateQuestSignal{.QuestId = _currentQuest->Id()});
    }
}

Routine MapActorPresenter::ShowView() {
    return FadeFigure(*_view, true, _fadeDuration);
}

Routine MapActorPresenter::HideView() {
    return FadeFigure(*_view, false, _fadeDuration);
}

void MapActorPresenter::SetPosition(float distanceAlongPath) {
    // The corrected place is stored, so the distance doesn't grow without end on a closed path. On
    // one 10 units long, in distance units, going from 9.5 to 10.5 stores 0.5.
    _position = PlaceOnPath(_path.Get(), _positionUnits, distanceAlongPath, *_viewTransform);
}

void MapActorPresenter::OnEnable() {
    _sessionData = &GameSessionData::Current();
    // The actor stays hidden until the routine has found them a quest.
    SetFigureVisible(*_view, false);
    _tutorialPointData.Register(fmt::format("Map.Actor#{}", _actorId), *_viewTransform);
    SignalsManager::Instance().AddListener<QuestStateChangedSignal, &MapActorPresenter::OnQuestStateChanged>(this);
    _updateState = true;
}

void MapActorPresenter::OnDisable() {
    _tutorialPointData.Release();
    SignalsManager::Instance().RemoveListener<QuestStateChangedSignal, &MapActorPresenter::OnQuestStateChanged>(this);
}

void MapActorPresenter::OnLateUpdate() {
    if (_sessionData->Paused()) {
        return;
    }
    SetPosition(_position + _speed * Engine::Time::Delta());
    _tutorialPointData.Retarget(*_viewTransform);
    // The flag is lowered before the routine starts, so a quest signal that comes while it runs
    // raises it again and gets a routine of its own.
    if (std::exchange(_updateState, false)) {
        StartRoutine(UpdateStateInstructions());
    }
}

Routine MapActorPresenter::UpdateStateInstructions() {
    // A quest already held is kept, even once closed, so that the end of this routine can see the
    // actor off.
    if (_currentQuest == nullptr) {
        _currentQuest = QuestsCollection::Instance().FindActualQuestForActor(_actorId);
    }
    if (_highlightEffect->IsPlaying()) {
        _highlightEffect->Stop();
    }
    if (_currentQuest == nullptr) {
        if (_view->IsEnabled()) {
            co_await HideView();
        }
        co_return;
    }
    if (!_view->IsEnabled()) {
        co_await ShowView();
    }
    // The quest is tested again because another of these routines may have dropped it while this
    // one waited for the fade.
    if (_currentQuest == nullptr || _currentQuest->State() != QuestState::Closed) {
        co_return;
    }
    // The actor doesn't vanish during a lock or a pause; the routine looks again each frame.
    while (_sessionData->Locked() || _sessionData->Paused()) {
        co_await NextFrame();
    }
    co_await HideView();
    _currentQuest = nullptr;
    co_await Engine::Seconds(1);
    // With the old quest dropped, this makes a later update search for the next one, a second
    // after the actor has left.
    _updateState = true;
}

} // namespace Vesperlock::inline General::inline Presenters
