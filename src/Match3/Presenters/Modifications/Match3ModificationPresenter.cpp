/*
 * Holds what the presenters of all modifications share: the way from a presenter to its owning
 * view and record, the break of a neighbouring cell, and the neutral state of a renderer. It also
 * holds the late update that returns a view to its pool once its effect is over.
 */
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

// Looks up the parents on each call and dereferences the result, so a presenter must sit below an
// object presenter.
Match3ObjectPresenter& Match3ModificationPresenter<>::ObjectPresenter() const {
    return *Owner().FindComponentInParents<Match3ObjectPresenter>();
}

// Read afresh each time, which lets a tween callback compare it with the record it captured and
// notice that the view has changed hands.
Match3ObjectData* Match3ModificationPresenter<>::Record() const {
    return ObjectPresenter().Data();
}

void Match3ModificationPresenter<>::BreakObject(Vector2Int gridPosition) {
    Match3ObjectData* object =
        Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(gridPosition, Match3Layer::Foreground);
    // A breaking object is locked, so two blasts that cross do not break it twice.
    if (object != nullptr && !object->IsLocked()) {
        SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = object});
    }
}

void Match3ModificationPresenter<>::ResetRenderer(Engine::SpriteRenderer& renderer) {
    // Tweens go first, or one still running would overwrite the values set below.
    Engine::Tweens::Kill(renderer.Transform());
    Engine::Tweens::Kill(renderer);
    renderer.SetEnabled(false);
    renderer.SetColor(Engine::Color{});
    Engine::Transform& transform = renderer.Transform();
    // Only x and y return to zero; z is kept, so the drawing depth survives.
    transform.SetLocalPosition({0, 0, transform.LocalPosition().z});
    transform.SetLocalScale(1);
    transform.SetLocalRotation(0);
}

template <class T>
void Match3EffectModificationPresenter<T>::OnLateUpdate() {
    if (_state == StateAwaitEffect && !_effect->IsPlaying()) {
        _state = StateComplete;
    } else if (_state == StateComplete) {
        // The pool switches the view off, so this happens once.
        _state = StateIdle;
        this->ObjectPresenter().Despawn();
    }
}

// OnLateUpdate is defined here and not in the header, so a new effect kind must be added to this
// list.
template class Match3EffectModificationPresenter<Match3GemModification>;
template class Match3EffectModificationPresenter<Match3BombModification>;
template class Match3EffectModificationPresenter<Match3HorizontalModification>;
template class Match3EffectModificationPresenter<Match3VerticalModification>;
template class Match3EffectModificationPresenter<Match3RockModification>;

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
