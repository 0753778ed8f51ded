#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "General/Data/Api/PanelOrientation.h"

namespace Vesperlock::Engine {
class RectTransform;
class ScrollView;
template <class T>
class Schema;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The part of a list panel that does not depend on what it lists: where elements go, and scrolling by whole ones.
/// The container and the elements are anchored and pivoted at their upper left corners.
class ElementsLayout {
public:
    static void Describe(Engine::Schema<ElementsLayout>& schema);

    void OnScrollValueChanged();
    void OnDragBegin();
    void OnDragEnd() { _isDragging = false; }

protected:
    Engine::RectTransform& Container() const { return *_containerTransform; }
    bool IsScrollable() const { return _scrollRect.Get() != nullptr; }
    void SetElementSize(Vector2 size) { _elementSize = size; }

    Vector2 PositionOf(size_t index, Vector2 size) const;
    /// Also takes a scrolled list back to its start.
    void FitContainer(size_t count, Vector2 panelSize);

    Routine ScrollInstructions(Vector2Int direction);
    Routine FixScrollInstructions();

private:
    PanelOrientation _orientation = PanelOrientation::Vertical;
    Engine::Handle<Engine::RectTransform> _contentTransform;
    Engine::Handle<Engine::RectTransform> _containerTransform;
    bool _alignCenter = false;
    Engine::Handle<Engine::ScrollView> _scrollRect;
    /// Units per second: the speed below which a scroll snaps, and the speed of the snap.
    float _scroll = 600;

    Vector2 _containerSize{};
    Vector2 _elementSize{};
    bool _isDragging = false;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
