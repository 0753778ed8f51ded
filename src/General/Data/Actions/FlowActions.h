#pragma once

#include "General/Data/Actions/ActionData.h"

namespace Vesperlock::inline General::inline Data::inline Actions {

/// Holds the scene while the session is paused or locked: until an open dialog has closed.
class AwaitFreeScreenActionData final : public ActionData {
public:
    void Schedule() const override;
};

/// Holds the scene while the session is locked: until a camera glide or a slide-in is over.
class AwaitUnlockActionData final : public ActionData {
public:
    void Schedule() const override;
};

class HideAllDialogsActionData final : public ActionData {
public:
    void Schedule() const override;
};

} // namespace Vesperlock::inline General::inline Data::inline Actions
