#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters::inline Cameras {

/// Lays the tutorial mask over the picture of the camera on its object while the mask is visible.
class UserInterfaceCameraPresenter final : public Presenter<> {
public:
    Engine::WakeBand Band() const override { return Engine::WakeBand::Last; }

private:
    void OnLateUpdate() override;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Cameras
