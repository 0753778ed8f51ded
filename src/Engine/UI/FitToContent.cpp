/*
 * Sizes a rectangle along one axis to the length its content prefers, but not below the minimum,
 * and leaves an axis that is not switched on as it is.
 */
#include "Engine/UI/FitToContent.h"

#include "Engine/UI/ExpectRect.h"
#include "Engine/UI/Layout.h"

#include <algorithm>

namespace Vesperlock::Engine {

void FitToContent::Describe(Schema<FitToContent>& schema) {
    ExpectRect(schema);
    schema.Field("width", &FitToContent::_width);
    schema.Field("height", &FitToContent::_height);
    schema.Field("minSize", &FitToContent::_minSize).AtLeast(0);
    schema.Expect("width or height to be true", [](const FitToContent& fit) { return fit._width || fit._height; });
}

void FitToContent::Fit(int axis, const IMeasurable& content) {
    const bool isWidth = axis == Layout::AlongX;
    if (isWidth ? !_width : !_height) {
        return;
    }
    RectTransform& rect = RectTransform::Of(Owner());
    const float length = std::max(isWidth ? content.PreferredWidth() : content.PreferredHeight(), _minSize[axis]);
    Vector2 sizeDelta = rect.SizeDelta();
    // Size less size delta is the part that does not come from the delta. At a size of 300 with a
    // delta of 100 that is 200, so a length of 250 needs a delta of 50.
    sizeDelta[axis] = length - (rect.Size() - sizeDelta)[axis];
    rect.SetSizeDelta(sizeDelta);
}

} // namespace Vesperlock::Engine
