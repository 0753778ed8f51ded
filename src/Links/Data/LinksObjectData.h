#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"
#include "Links/Data/LinksLevelPreset.h"

namespace Vesperlock::Links::inline Data {

/// A tile of the running level and the cell it stands on.
class LinksObjectData {
public:
    virtual ~LinksObjectData() = default;

    /// Kept by the tile's view.
    bool IsDragging = false;

    const LinksCellObject::ColorsArray* Colors() const { return _colors; }
    void SetColors(const LinksCellObject::ColorsArray* colors) { _colors = colors; }

    /// Called on every write, also of an equal value.
    Engine::CallbackList<> OnGridPositionChanged;
    Vector2Int GridPosition() const { return _gridPosition; }
    void SetGridPosition(Vector2Int gridPosition) {
        _gridPosition = gridPosition;
        OnGridPositionChanged.Raise();
    }

    /// Called on every write, also of an equal value.
    Engine::CallbackList<> OnDraggableStateChanged;
    bool IsDraggable() const { return _isDraggable; }
    void SetIsDraggable(bool isDraggable) {
        _isDraggable = isDraggable;
        OnDraggableStateChanged.Raise();
    }

private:
    const LinksCellObject::ColorsArray* _colors = nullptr;
    Vector2Int _gridPosition{};
    bool _isDraggable = false;
};

} // namespace Vesperlock::Links::inline Data
