/*
 * Decides for each touch whether it is held back, by adding a hit on its own object when `Blocks`
 * says so and none otherwise. The rules are tried in order: a general input lock, then a shade
 * without holes, then the restriction colliders.
 */
#include "General/Presenters/Tutorials/TutorialMaskRaycaster.h"

#include "Engine/Content/Layers.h"
#include "Engine/Content/Schema.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Tutorials/TutorialMaskPresenter.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void TutorialMaskRaycaster::Describe(Engine::Schema<TutorialMaskRaycaster>& schema) {
    schema.Field("eventCamera", &TutorialMaskRaycaster::_eventCamera);
    schema.Field("sceneCamera", &TutorialMaskRaycaster::_sceneCamera);
    schema.Field("uiCamera", &TutorialMaskRaycaster::_uiCamera);
    schema.Field("sceneSpaceLayerMask", &TutorialMaskRaycaster::_sceneSpaceLayerMask).Required();
    schema.Field("uiSpaceLayerMask", &TutorialMaskRaycaster::_uiSpaceLayerMask).Required();
}

void TutorialMaskRaycaster::Raycast(const Engine::PointerEvent& event, std::vector<Engine::InterfaceHit>& hits) {
    if (Blocks(event.Position)) {
        // Names itself as the tester, so that the hit can be traced back to this filter.
        hits.push_back({.Target = &Owner(), .Tester = this});
    }
}

bool TutorialMaskRaycaster::Blocks(Vector2 screenPoint) const {
    const auto& session = GameSessionData::Current();
    if (session.BlockAnyInput()) {
        return true;
    }
    // A shade without a hole, which only waits for a tap on it, takes every touch, so that the tap always comes; a
    // dialog that opens over it keeps its own.
    if (session.IsTutorialMaskVisible && !DialogPresenter::HasAnyDialogOpened() &&
        TutorialMaskPresenter::HasInstance() && !TutorialMaskPresenter::Instance().HasOpenHole()) {
        return true;
    }
    // The same screen point is turned into a world point by each camera, as scene and interface
    // have their own views and layers.
    const auto isOpen = [screenPoint](const Engine::Camera& camera, Engine::LayerMask layers) {
        return Engine::Physics::ColliderAt(camera.ScreenToWorld(screenPoint), layers) != nullptr;
    };
    // One hit in either space is enough to let the touch through. With no restriction colliders
    // this rule blocks nothing, and the physics queries are skipped.
    return !session.InputRestrictionColliders().empty() && !isOpen(*_sceneCamera, _sceneSpaceLayerMask) &&
           !isOpen(*_uiCamera, _uiSpaceLayerMask);
}

} // namespace Vesperlock::inline General::inline Presenters
