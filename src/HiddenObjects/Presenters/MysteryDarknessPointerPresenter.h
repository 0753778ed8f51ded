#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::HiddenObjects::inline Presenters {

/// Lets the player drag the darkness's light about the room; let go, it glides on and slows down.
class MysteryDarknessPointerPresenter final : public Presenter<>, public IDragListener {
public:
    void OnDrag(Vector2 velocity) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    /// Inside what the room shows above the search list.
    static Vector3 WithinReach(Vector3 position);

    Vector2 _velocity{};
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
