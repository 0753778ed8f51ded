/*
 * Gives modification pictures their common behaviour: reset, draw, and a default break that
 * shrinks the picture and then destroys the object. The owning object view is found through the
 * parents, and breaks aimed at other cells go out as signals rather than direct calls.
 */
#include "Match3/Presenters/Match3ModificationPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3ObjectData.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters {
namespace {

constexpr float BreakDuration = 0.2F;

} // namespace

void Match3ModificationPresenter::Describe(Engine::Schema<Match3ModificationPresenter>& schema) {
    schema.Field("modification", &Match3ModificationPresenter::_modification);
    schema.Field("renderer", &Match3ModificationPresenter::_renderer);
    schema.Field("isOpaque", &Match3ModificationPresenter::_isOpaque).Optional();
}

void Match3ModificationPresenter::Reset() {
    // Running tweens are stopped first, or they would go on overwriting the values restored below.
    // Only the z position is kept.
    Engine::Tweens::Kill(Transform());
    _renderer->SetEnabled(false);
    _renderer->SetAlpha(1);
    Transform().SetLocalPosition({0, 0, Transform().LocalPosition().z});
    Transform().SetLocalScale(1);
    Transform().SetLocalRotation(0);
}

bool Match3ModificationPresenter::Render() {
    _renderer->SetEnabled(true);
    // The object view draws from the top down and stops at the first picture that returns true.
    return _isOpaque;
}

void Match3ModificationPresenter::Break() {
    Match3ObjectPresenter& object = Object();
    Match3ObjectData* record = object.Data();
    record->Lock();
    Engine::Tweens::Scale(Transform(), 0, BreakDuration).OnComplete(this, [this, &object, record] {
        // Views are pooled, so this one may show another record by the time the tween ends; that
        // record must not be destroyed.
        if (object.Data() != record) {
            return;
        }
        record->Unlock();
        object.Destroy(true);
        object.Despawn();
        // The tween left the scale at 0, which would make the picture invisible when the pooled
        // view is used again.
        Transform().SetLocalScale(1);
    });
}

void Match3ModificationPresenter::BreakObject(Vector2Int gridPosition) {
    Match3ObjectData* object =
        Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(gridPosition, Match3Layer::Foreground);
    if (object != nullptr && !object->IsLocked()) {
        SignalsManager::Instance().Send(Match3BreakObjectSignal{.ObjectData = object});
    }
}

Match3ObjectPresenter& Match3ModificationPresenter::Object() const {
    // The result is dereferenced unchecked, so this presenter must sit on or under an object
    // presenter.
    return *Owner().FindComponentInParents<Match3ObjectPresenter>();
}

} // namespace Vesperlock::Match3::inline Presenters
