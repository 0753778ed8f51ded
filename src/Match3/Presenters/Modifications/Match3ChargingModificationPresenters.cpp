/*
 * Runs a break as a state machine that OnLateUpdate moves on by one step a frame. Break takes the
 * session and record locks, lets the derived class fill _objectsStack through CollectTargets, and
 * leaves the rest to the states. The stack serves twice, first as the queue of gems to charge and
 * later as the queue of gems to break; in between, _objects holds those that were really sent a
 * charge. Complete ends the run and gives the session lock back.
 */
#include "Match3/Presenters/Modifications/Match3ChargingModificationPresenters.h"

#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float SpinUpDuration = 0.5F;
constexpr float TurnDuration = 0.2F;

} // namespace

template <class T>
void Match3ChargingModificationPresenter<T>::Describe(Engine::Schema<Match3ChargingModificationPresenter>& schema) {
    using Self = Match3ChargingModificationPresenter;
    schema.Field("bodyRenderer", &Self::_bodyRenderer);
    schema.Field("twirlSprite", &Self::_twirlSprite);
    schema.Field("effect", &Self::_effect);
    schema.template Id<AudioRecordData>("multicolorPowerUpAudioRecordId", &Self::_multicolorPowerUpAudioRecordId);
    schema.template Id<AudioRecordData>("multicolorFireworksAudioRecordId", &Self::_multicolorFireworksAudioRecordId);
}

// StateIdle makes OnLateUpdate do nothing, so a reset view stays still until its next Break. The
// special, the set and the stack are emptied too, or a reused view would carry the targets of its
// last run into the new one.
template <class T>
void Match3ChargingModificationPresenter<T>::Reset() {
    _state = StateIdle;
    _extraModification = nullptr;
    _objects.Clear();
    _objectsStack.clear();
    this->ResetRenderer(*_bodyRenderer);
    _bodyRenderer->SetSprite(nullptr);
}

template <class T>
bool Match3ChargingModificationPresenter<T>::Render() {
    // A mega also carries the multicolor it was made from.
    const auto* multicolor = this->Record()->template GetModification<Match3MulticolorModification>();
    _bodyRenderer->SetEnabled(true);
    _bodyRenderer->SetSprite(multicolor != nullptr ? multicolor->Sprite() : nullptr);
    return true;
}

// Only sets the run going; no gem is charged before the first late update that finds StateCharge.
// Charges do not wait for the spin-up of half a second, so the first ones leave while the body is
// still growing.
template <class T>
void Match3ChargingModificationPresenter<T>::Break() {
    Match3ObjectData* record = this->Record();
    GameSessionData::Current().Lock(this->Hash());
    record->Lock();
    _effect->Play();
    _bodyRenderer->SetSprite(_twirlSprite);
    Engine::Transform& body = _bodyRenderer->Transform();
    Engine::Tweens::Scale(body, SpinScale(), SpinUpDuration);
    // One turn takes 0.2 seconds, so the body makes five a second. The loop has no end of its own
    // and runs until Complete or Reset kills the tweens of this transform.
    Engine::Tweens::Rotate(body, {0, 0, -360}, TurnDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::Tween::Forever);
    // The targets must be on the stack before the state changes, since Charge takes an empty stack
    // to mean that all charges have been sent.
    CollectTargets(*record);
    _state = StateCharge;
}

// Does one step a frame, also when there is nothing to do. With no targets the run still passes
// through StateCharge, StateAwaitCharging, StateCharged, StateBreak and StateComplete, five late
// updates in all, and so still reaches the unlock in Complete.
template <class T>
void Match3ChargingModificationPresenter<T>::OnLateUpdate() {
    switch (_state) {
    case StateCharge:
        Charge();
        break;
    case StateAwaitCharging:
        AwaitCharging();
        break;
    case StateCharged:
        PlaySound(_multicolorFireworksAudioRecordId);
        // Refilled from the set and not from the first collection, so gems skipped by Charge or
        // dropped by AwaitCharging get no break.
        _objectsStack.assign(_objects.begin(), _objects.end());
        _state = StateBreak;
        break;
    case StateBreak:
        if (_objectsStack.empty()) {
            _state = StateComplete;
        } else {
            Match3ObjectData* object = _objectsStack.back();
            _objectsStack.pop_back();
            SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = object});
        }
        break;
    case StateComplete:
        Complete();
        break;
    default:
        break;
    }
}

// Takes one target off the stack per call, and a skipped target uses up its frame as well. Three
// targets take three frames, and a fourth call finds the stack empty and moves on to waiting.
template <class T>
void Match3ChargingModificationPresenter<T>::Charge() {
    if (_objectsStack.empty()) {
        _state = StateAwaitCharging;
        return;
    }
    Match3ObjectData* object = _objectsStack.back();
    _objectsStack.pop_back();
    Match3ObjectData* record = this->Record();
    // One that is busy now takes no further part.
    if (object->IsLocked() || object == record) {
        return;
    }
    // The charge carries the cell of the spinner and the special picked by CollectTargets, which
    // may be null. Break is false because the breaks are sent later, together, from StateBreak.
    SignalsManager::Instance().Send(Match3ChargeObjectSignal{.ObjectData = object,
                                                             .GridPosition = record->GridPosition(),
                                                             .Modification = _extraModification,
                                                             .Break = false});
    PlaySound(_multicolorPowerUpAudioRecordId);
    _objects.Add(object);
}

// Leaves at the first gem that has not been charged yet and looks again next frame. Only a pass
// that finds every gem in the set charged, or the set empty, moves the state on.
template <class T>
void Match3ChargingModificationPresenter<T>::AwaitCharging() {
    const auto& objects = Match3ObjectsCollection::Instance();
    for (Match3ObjectData* object : _objects) {
        // One destroyed by another effect meanwhile is not waited for.
        if (!object->HasModifications() || !objects.HasObject(object)) {
            // Removing changes the set the loop is walking, so the method returns at once and
            // starts over next frame. Each lost gem therefore costs one frame.
            _objects.Remove(object);
            return;
        }
        if (!object->IsCharged) {
            return;
        }
    }
    _objectsStack.clear();
    _state = StateCharged;
}

// The session is unlocked whether or not the view still has a record, because Break locked it and
// the board would otherwise stay locked. The unlock comes last, after the view has been destroyed
// and despawned.
template <class T>
void Match3ChargingModificationPresenter<T>::Complete() {
    _state = StateIdle;
    _effect->Stop();
    Engine::Tweens::Kill(_bodyRenderer->Transform());
    Match3ObjectPresenter& view = this->ObjectPresenter();
    if (view.Data() != nullptr) {
        view.Destroy(true);
        view.Despawn();
    }
    GameSessionData::Current().Unlock(this->Hash());
}

// The template's methods are defined in this file, so each kind that derives from it needs its
// instantiation here to link.
template class Match3ChargingModificationPresenter<Match3MulticolorModification>;
template class Match3ChargingModificationPresenter<Match3MegaModification>;

void Match3MulticolorModificationPresenter::CollectTargets(Match3ObjectData& record) {
    auto& objects = Match3ObjectsCollection::Instance();
    // The gem it was swapped with may have been broken meanwhile; then it takes its own colour.
    const Match3ObjectData* partner = record.IsSwapped ? objects.GetObjectById(record.SwapTargetObjectId) : nullptr;
    const Match3ObjectData& target = partner != nullptr ? *partner : record;
    // Only an explosive special is passed on. With any other partner _extraModification stays null
    // and the charges bring nothing extra.
    if (target.ActiveModification() != nullptr && target.ActiveModification()->IsExplosive()) {
        _extraModification = target.ActiveModification();
    }
    // A target without a gem modification has no colour to look for, so nothing is collected and
    // the run goes through its states empty.
    if (const auto* color = target.GetModification<Match3GemModification>()) {
        objects.GetObjectsByModification(color, _objectsStack);
    }
}

void Match3MegaModificationPresenter::CollectTargets(Match3ObjectData& /*record*/) {
    auto& objects = Match3ObjectsCollection::Instance();
    objects.GetObjectsByLayer(Match3Layer::Foreground, _objectsStack);
    // The foreground layer also holds objects that are no gems, and these are dropped here. The
    // mega itself needs no filter, since Charge skips the spinner's own record.
    std::erase_if(_objectsStack,
                  [](const Match3ObjectData* object) { return !object->HasModification<Match3GemModification>(); });
}

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
