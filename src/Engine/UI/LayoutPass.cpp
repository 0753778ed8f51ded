/*
 * Gathers the layouts and fits of a tree and then runs them axis by axis. Entries are plain
 * pointers, so the pass may run only while their components live.
 */
#include "Engine/UI/LayoutPass.h"

#include "Engine/UI/FitToContent.h"
#include "Engine/UI/Layout.h"

namespace Vesperlock::Engine {

void LayoutPass::Add(const SceneObject& object) {
    auto* layout = object.FindComponent<Layout>();
    auto* fit = object.FindComponent<FitToContent>();
    if (layout != nullptr || fit != nullptr) {
        // A layout takes precedence over a graphic as the content to fit. A fit with nothing to
        // measure is dropped.
        const IMeasurable* content = layout != nullptr ? layout : object.FindComponent<IMeasurable>();
        _entries.push_back({.Layout = layout, .Fit = content != nullptr ? fit : nullptr, .Content = content});
    }
}

void LayoutPass::Run() const {
    for (const int axis : {Layout::AlongX, Layout::AlongY}) {
        // Backwards, children come before parents, so a parent measures children that are already
        // fitted.
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if (entry->Fit != nullptr && entry->Fit->IsEnabled()) {
                entry->Fit->Fit(axis, *entry->Content);
            }
        }
        // Forwards, because a parent's placing can resize a child whose own layout then divides
        // that new room.
        for (const Entry& entry : _entries) {
            if (entry.Layout != nullptr && entry.Layout->IsEnabled()) {
                entry.Layout->Arrange(axis);
            }
        }
    }
}

} // namespace Vesperlock::Engine
