/*
 * Moves a monster along its path, mirrors its place into the `MonsterData` record and turns taps
 * into a fight request. Enabling binds the record and the session, which the late update then
 * reads each frame without testing them. The record's `IsAlive` decides whether the figure shows
 * at once or fades in later.
 */
#include "General/Presenters/Map/MonsterPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Map/MapFigures.h"
#include "General/Presenters/Map/SpritePresenter.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void MonsterPresenter::Describe(Engine::Schema<MonsterPresenter>& schema) {
    using Self = MonsterPresenter;
    // The id is typed by its record, here `MonsterData`, while the fields below bind plain values
    // and handles.
    schema.Id<MonsterData>("monsterId", &Self::_monsterId);
    schema.Field("view", &Self::_view);
    schema.Field("spritePresenter", &Self::_spritePresenter);
    schema.Field("viewTransform", &Self::_viewTransform);
    // The path alone is marked optional, which is why `SetPosition` passes it on as a pointer from
    // `Get()` and not as a reference.
    schema.Field("path", &Self::_path).Optional();
    schema.Field("speed", &Self::_speed);
    schema.Field("positionUnits", &Self::_positionUnits);
    schema.Field("highlightEffect", &Self::_highlightEffect);
    schema.Field("fadeDuration", &Self::_fadeDuration).AtLeast(0);
    schema.Id<AudioRecordData>("highlightAudioRecordId", &Self::_highlightAudioRecordId);
}

void MonsterPresenter::OnTap(Vector3 /*position*/) {
    SignalsManager::Instance().Send(ShowMonsterFightDialogSignal{.MonsterId = _monsterId, .ActorId = 0});
}

Routine MonsterPresenter::ShowView() {
    return FadeFigure(*_view, true, _fadeDuration);
}

void MonsterPresenter::SetPosition(float distanceAlongPath) {
    // Keeps what `PlaceOnPath` returns, not the distance asked for, so the next frame's step
    // starts from the place actually taken.
    _position = PlaceOnPath(_path.Get(), _positionUnits, distanceAlongPath, *_viewTransform);
}

void MonsterPresenter::OnEnable() {
    // The record is used two lines below without a null test, so `_monsterId` must name a monster
    // in the collection.
    SetData(MonstersCollection::Instance().GetMonsterById(_monsterId));
    _sessionData = &GameSessionData::Current();
    SetFigureVisible(*_view, Data()->IsAlive());
    SignalsManager::Instance().AddListener<&MonsterPresenter::OnHighlightMonster>(this);
}

void MonsterPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&MonsterPresenter::OnHighlightMonster>(this);
}

// The monster walks on while it is hidden, so that it comes back somewhere else.
void MonsterPresenter::OnLateUpdate() {
    if (_sessionData->Paused()) {
        return;
    }
    // Speed is per second in the path's units: at speed 2 and a frame of 0.5 seconds, the monster
    // moves on by 1.
    SetPosition(_position + _speed * Engine::Time::Delta());
    Data()->SetPosition(_viewTransform->Position());
    // Catches the moment when a hidden monster's record turns alive again.
    if (!_view->IsEnabled() && Data()->IsAlive()) {
        StartRoutine(ShowView());
    }
}

void MonsterPresenter::OnHighlightMonster(const HighlightMonsterSignal& signal) const {
    // The signal reaches every listening monster, so each one picks out its own id.
    if (signal.MonsterId != _monsterId) {
        return;
    }
    _spritePresenter->Highlight(signal.Duration);
    _highlightEffect->Play();
    PlaySound(_highlightAudioRecordId);
}

} // namespace Vesperlock::inline General::inline Presenters
