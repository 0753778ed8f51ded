/*
 * Flattens the tree below a canvas into lists, in the order in which it is drawn. An object enters
 * its modifiers, then its graphics, then its children, so a modifier covers one unbroken run of
 * entries.
 */
#include "Engine/UI/CanvasOutline.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {

void CanvasOutline::Rebuild(const SceneObject& root) {
    _entries.clear();
    _layouts.Clear();
    _steps.clear();
    _innerCanvases.clear();
    Add(root);
}

void CanvasOutline::Add(const SceneObject& object) {
    _layouts.Add(object);
    const size_t firstModifier = _entries.size();
    for (const auto& component : object.Components()) {
        if (const auto* modifier = dynamic_cast<const ICanvasModifier*>(component.get())) {
            _entries.push_back({.Source = component.get(), .Modifier = modifier});
        }
        if (auto* step = dynamic_cast<ICanvasStep*>(component.get())) {
            _steps.push_back({.Source = component.get(), .Work = step});
        }
    }
    const size_t modifiersEnd = _entries.size();
    // A second pass, so that modifiers come before the graphics of their object whatever the order
    // of its components.
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            _entries.push_back({.Source = graphic, .Graphic = graphic});
        }
    }
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (const auto* inner = child->FindComponent<Canvas>()) {
            _entries.push_back({.Source = inner, .Canvas = inner});
            _innerCanvases.push_back(inner);
        } else {
            Add(*child);
        }
    }
    // The end is known only once the children are in. A modifier at 0, its object's graphic at 1
    // and a child's graphic at 2 give an end of 3, so the walk applies the modifier to entries 1
    // and 2.
    for (size_t index = firstModifier; index < modifiersEnd; ++index) {
        _entries[index].End = _entries.size();
    }
}

} // namespace Vesperlock::Engine
