#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters {

/// Tells the location switch that the town is ready.
class MapScenePresenter final : public Presenter<> {
    void OnFirstFrame() override;
};

} // namespace Vesperlock::inline General::inline Presenters
