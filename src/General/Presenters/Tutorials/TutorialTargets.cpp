/*
 * Names the path that an anchor registers under, and keeps a collider listed with the session's
 * input restrictions while its presenter is enabled.
 */
#include "General/Presenters/Tutorials/TutorialTargets.h"

#include "Engine/Content/Schema.h"
#include "Engine/Physics/Collider.h"
#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline Presenters {

void TutorialPointPresenter::Describe(Engine::Schema<TutorialPointPresenter>& schema) {
    schema.Field("path", &TutorialPointPresenter::_path).Required();
}

void InputRestrictionColliderPresenter::OnEnable() {
    // Kept in the field so that OnDisable removes the very collider that was registered.
    _collider = &Owner().GetComponent<Engine::Collider>();
    GameSessionData::Current().RegisterInputRestrictionCollider(_collider);
}

void InputRestrictionColliderPresenter::OnDisable() {
    GameSessionData::Current().RemoveInputRestrictionCollider(_collider);
}

} // namespace Vesperlock::inline General::inline Presenters
