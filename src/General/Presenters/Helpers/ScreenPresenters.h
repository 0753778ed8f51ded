#pragma once

#include "General/Data/ScreenData.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Marks the root of a location's interface. Its object carries a canvas group.
class ScreenPresenter final : public Presenter<ScreenData> {};

/// Marks what is shown in front of the loading screen's picture.
class LoadingDialogPresenter final : public Presenter<> {};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
