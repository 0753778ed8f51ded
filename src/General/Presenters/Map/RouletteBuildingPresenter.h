#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters {

/// The building that houses the roulette, marked while a free turn waits.
class RouletteBuildingPresenter final : public Presenter<>, public ITapListener {
public:
    static void Describe(Engine::Schema<RouletteBuildingPresenter>& schema);

    void OnTap(Vector3 position) override;

private:
    void OnLateUpdate() override;

    Engine::Handle<Engine::SceneObject> _freeTurnMark;
    float _timeFromLastUpdate = 0;
};

} // namespace Vesperlock::inline General::inline Presenters
