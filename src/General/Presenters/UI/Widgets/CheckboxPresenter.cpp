/*
 * Holds a checkbox's state and shows it by enabling or disabling the icon's image. A change sends
 * no signal, so the caller has to act on it.
 */
#include "General/Presenters/UI/Widgets/CheckboxPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/UI/Image.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void CheckboxPresenter::Describe(Engine::Schema<CheckboxPresenter>& schema) {
    schema.Field("checkedIconImage", &CheckboxPresenter::_checkedIconImage);
    schema.Field("checked", &CheckboxPresenter::_checked);
}

void CheckboxPresenter::SetChecked(bool checked) {
    _checked = checked;
    _checkedIconImage->SetEnabled(checked);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
