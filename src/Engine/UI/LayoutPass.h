#pragma once

#include <vector>

namespace Vesperlock::Engine {

class FitToContent;
class IMeasurable;
class Layout;
class SceneObject;

/// The layouts and fits of a tree, gathered once and run as often as needed.
class LayoutPass {
public:
    /// Parents before their children.
    void Add(const SceneObject& object);
    void Clear() { _entries.clear(); }
    /// For widths and then for heights: sizes from the leaves up, places from the root down.
    void Run() const;

private:
    struct Entry {
        Engine::Layout* Layout;
        FitToContent* Fit;
        const IMeasurable* Content;
    };

    std::vector<Entry> _entries;
};

} // namespace Vesperlock::Engine
