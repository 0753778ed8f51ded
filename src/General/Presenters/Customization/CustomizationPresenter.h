#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline Customization {

/// The player's avatar as it is dressed: the body and the models of what it wears, as children of this object.
class CustomizationPresenter final : public Presenter<> {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnProfileModified(const ProfileModifiedSignal& signal);

    void RebuildAvatar();
};

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
