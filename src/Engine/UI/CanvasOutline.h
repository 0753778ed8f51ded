#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasParts.h"
#include "Engine/UI/LayoutPass.h"

#include <span>

namespace Vesperlock::Engine {

class Canvas;
class Graphic;

/// What matters to a canvas among its active objects, in flat lists, so that a frame need not search the tree.
/// It stops at inner canvases, which have outlines of their own.
class CanvasOutline {
public:
    struct Step {
        const Component* Source;
        ICanvasStep* Work;
    };

    void Rebuild(const SceneObject& root);

    const LayoutPass& Layouts() const { return _layouts; }
    std::span<const Step> Steps() const { return _steps; }
    std::span<const Canvas* const> InnerCanvases() const { return _innerCanvases; }

    /// Visits the running graphics and inner canvases back to front, each with the state that holds for it.
    template <class OnGraphic, class OnCanvas>
    void Walk(const CanvasState& state, const OnGraphic& onGraphic, const OnCanvas& onCanvas) const {
        Walk(0, _entries.size(), state, onGraphic, onCanvas);
    }

private:
    /// One of the three kinds. A modifier holds for the entries up to `End`.
    struct Entry {
        const Component* Source = nullptr;
        const Engine::Graphic* Graphic = nullptr;
        const Engine::Canvas* Canvas = nullptr;
        const ICanvasModifier* Modifier = nullptr;
        size_t End = 0;
    };

    void Add(const SceneObject& object);

    template <class OnGraphic, class OnCanvas>
    void Walk(size_t index, size_t end, const CanvasState& state, const OnGraphic& onGraphic,
              const OnCanvas& onCanvas) const {
        while (index < end) {
            const Entry& entry = _entries[index++];
            if (!entry.Source->IsRunning()) {
                continue;
            }
            if (entry.Graphic != nullptr) {
                onGraphic(*entry.Graphic, state);
            } else if (entry.Canvas != nullptr) {
                onCanvas(*entry.Canvas, state);
            } else {
                CanvasState modified = state;
                entry.Modifier->Modify(modified);
                Walk(index, entry.End, modified, onGraphic, onCanvas);
                index = entry.End;
            }
        }
    }

    std::vector<Entry> _entries;
    LayoutPass _layouts;
    std::vector<Step> _steps;
    std::vector<const Canvas*> _innerCanvases;
};

} // namespace Vesperlock::Engine
