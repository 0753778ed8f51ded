#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "General/Data/SessionHold.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vesperlock::Engine {
class Collider;
class SceneObject;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowMessagePopupSignal;
}

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// What one run of a tutorial has switched: arrows it showed, colliders it switched off, holds it took, a mask, bubble
/// or message it put up. Kept as a local of the run's routine, it undoes whatever is still in force when the run ends,
/// also when a step fails or the tutorial's scene goes, so an early end never leaves the player stuck.
///
///     TutorialGuidance guidance;
///     guidance.ShowArrow(arrow);
///     co_await WaitForSignal<ShowRepairBuildingDialogSignal>();
///     guidance.HideArrow(arrow);
class TutorialGuidance {
public:
    TutorialGuidance() = default;
    TutorialGuidance(const TutorialGuidance&) = delete;
    TutorialGuidance& operator=(const TutorialGuidance&) = delete;
    ~TutorialGuidance();

    void ShowArrow(Engine::SceneObject& arrow);
    void HideArrow(Engine::SceneObject& arrow);
    /// A spot where touches pass while any is open: an object with an `InputRestrictionColliderPresenter`.
    void OpenSpot(Engine::SceneObject& spot) { ShowArrow(spot); }
    void CloseSpot(Engine::SceneObject& spot) { HideArrow(spot); }

    void SwitchOff(Engine::Collider& collider);
    void SwitchOn(Engine::Collider& collider);

    /// A hold under the tutorial's key, or one of the fixed keys.
    void Lock(int key);
    void Unlock(int key);
    void LockInput(int key);
    void UnlockInput(int key);

    void ShowMessagePopup(ShowMessagePopupSignal signal);
    void HideMessagePopup();
    /// The popup's own button closed it, so there is nothing of it left to take away.
    void MessagePopupClosed() { _isPopupShown = false; }

    /// The overlay: a hole in the shade and the speech bubble, both gone with `HideOverlay`.
    void ShowMaskPoint(Vector3 position, float scale);
    void ShowBubble(Vector3 position, std::string message);
    void HideOverlay();

private:
    struct Hold {
        SessionHold Session;
        int Key = 0;
        bool IsInput = false;
    };

    void Release(int key, bool isInput);

    std::vector<Engine::Handle<Engine::SceneObject>> _arrows;
    std::vector<Engine::Handle<Engine::Collider>> _colliders;
    std::vector<Hold> _holds;
    bool _isPopupShown = false;
    bool _isOverlayShown = false;
};

/// The object at a path, as the tutorials name them: a leading "/" stands for a scene's top. Fails when there is none.
Engine::SceneObject& FindSceneObject(std::string_view path);
/// The arrow that an object carries for the tutorials. Fails when it has none.
Engine::SceneObject& ArrowOf(Engine::SceneObject& object, std::string_view childPath = "Arrow");

void ReportStep(std::string step, int index);

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
