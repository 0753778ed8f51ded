/*
 * Keeps a checkbox's flag together with the handle of its icon; code changes both through one
 * setter, while the schema can fill the flag directly.
 */
#pragma once

#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

class CheckboxPresenter : public UIPresenter<> {
public:
    static void Describe(Engine::Schema<CheckboxPresenter>& schema);

    bool Checked() const { return _checked; }
    void SetChecked(bool checked);

private:
    Engine::Handle<Engine::Image> _checkedIconImage;
    bool _checked = false;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
