#pragma once

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"

namespace Vesperlock::Engine {

/// Makes it a fault of the content to put the component on an object without a rectangle.
template <class T>
void ExpectRect(Schema<T>& schema) {
    schema.Expect("a 'rect' on the object",
                  [](const T& part) { return dynamic_cast<const RectTransform*>(&part.Transform()) != nullptr; });
}

} // namespace Vesperlock::Engine
