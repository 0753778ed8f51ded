#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Collider;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Signals {
struct HighlightHiddenObjectSignal;
struct PickupHiddenObjectSignal;
} // namespace Vesperlock::HiddenObjects::inline Signals

namespace Vesperlock::HiddenObjects::inline Presenters {

/// One place where an object can lie in the room. Placed, it draws the object; listed, it takes taps; picked up, it
/// flies the object's silhouette over the interface into its slot of the search list.
class HiddenObjectPresenter final : public Presenter<>, public ITapListener {
public:
    static void Describe(Engine::Schema<HiddenObjectPresenter>& schema);

    HiddenObjectData* Data() const { return _data; }
    Engine::SpriteRenderer& SceneViewRenderer() const { return *_sceneViewRenderer; }
    /// The views that may not be placed once this one is.
    const std::vector<Engine::Handle<HiddenObjectPresenter>>& OverlapHiddenObjectPresenters() const {
        return _overlapHiddenObjectPresenters;
    }
    /// From 0, fit for the first visit, to 1.
    float Difficulty() const { return _difficulty; }

    /// Switched off and drawn nowhere, which takes it out of the room.
    void ResetToDefaultState();
    /// Places the object, as scenery or to be found.
    void Load(bool isSearched);

    void OnTap(Vector3 position) override;
    void Pickup();
    void Highlight(float duration);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPickup(const PickupHiddenObjectSignal& signal);
    void OnHighlight(const HighlightHiddenObjectSignal& signal);
    void OnStateChanged() const;
    void FindCollider();
    void FlyToList(Vector3 start);
    void CompleteFlight();

    HiddenObjectData* _data = nullptr;
    Engine::Handle<Engine::SpriteRenderer> _sceneViewRenderer;
    Engine::Handle<Engine::SpriteRenderer> _shapeViewRenderer;
    std::vector<Engine::Handle<HiddenObjectPresenter>> _overlapHiddenObjectPresenters;
    float _difficulty = 0.5f;

    Engine::Handle<Engine::Collider> _collider;
    TutorialAnchor _tutorialPointData;
    float _brightness = 0;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
