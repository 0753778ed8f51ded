/*
 * Declares a button presenter that holds no state and offers one public action, bound by name in
 * Describe.
 */
#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

class PauseButtonPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<PauseButtonPresenter>& schema);

    void Pause() const;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
