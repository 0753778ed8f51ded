#pragma once

#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class CanvasGroup;
}

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// One slot of the search list. It fades in with its object and, once that is found, lingers a second and fades out;
/// only then is it free for the next.
class HiddenObjectsHintsListItemPresenter : public UIPresenter<HiddenObjectData> {
public:
    static void Describe(Engine::Schema<HiddenObjectsHintsListItemPresenter>& schema);

    bool IsFree() const { return Data() == nullptr; }

    void Show() override;
    void Hide() override;

protected:
    void OnDataChanged() override;

private:
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.5f;
    Engine::Handle<Engine::Transform> _centerPointTransform;
    TutorialAnchor _tutorialPointData;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
