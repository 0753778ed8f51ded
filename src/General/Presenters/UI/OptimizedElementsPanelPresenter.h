/*
 * Lays out any number of rows by arithmetic and lends a small pool of presenters to those the
 * viewport overlaps. Each row keeps its data and two rectangles, and holds a presenter only while
 * in view. Adding, removing or scrolling recomputes rectangles or visibility, and presenters move
 * between the rows and _presentersCache without being destroyed here. Construct must run first,
 * because it measures the viewport and the prefab on which the arithmetic rests. All rows share
 * the prefab's size.
 */
#pragma once

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "Engine/UI/ScrollView.h"
#include "General/Presenters/UI/UIPresenter.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// A scrolled list that gives element views only to the rows in view.
/// The content and the elements are anchored and pivoted at their upper left corners.
template <class TPresenter, class TData>
class OptimizedElementsPanelPresenter : public UIPresenter<TData> {
    using Self = OptimizedElementsPanelPresenter;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("scrollRect", &Self::_scrollRect);
        schema.Field("rootContainerTransform", &Self::_rootContainerTransform);
        schema.Field("contentContainerTransform", &Self::_contentContainerTransform);
        schema.Field("elementPresenterPrefab", &Self::_elementPresenterPrefab);
        schema.Field("elementsCacheSize", &Self::_elementsCacheSize).AtLeast(0);
        schema.Field("presentersCahceSize", &Self::_presentersCahceSize).AtLeast(0);
        schema.Action("OnScrollChanged", &Self::OnScrollChanged);
    }

    /// Called once by the owning dialog, before any element is added.
    void Construct() {
        _rootContainerBounds = {.Size = _rootContainerTransform->Size()};
        _elementPresenterSize = _elementPresenterPrefab->Size();
        _elements.reserve(static_cast<size_t>(_elementsCacheSize));
        // The body runs before the test, so one presenter is made even for a size of 0; a size of
        // 3 makes three. Each is hidden as it enters the cache.
        do {
            DespawnElementPresenter(NewPresenter());
        } while (std::ssize(_presentersCache) < _presentersCahceSize);
    }

    void AddElement(TData* data, bool isPrepend) {
        _elements.insert(isPrepend ? _elements.begin() : _elements.end(), {.Data = data});
        // The rectangles must be right before OnScrollChanged decides which rows are in view.
        UpdateElementsRect();
        OnScrollChanged();
    }

    void RemoveElement(TData* data) {
        for (size_t index = 0; index < _elements.size(); ++index) {
            // Rows are matched by pointer, and only the first match goes if the same data was
            // added twice.
            if (_elements[index].Data == data) {
                RemoveElement(index);
                return;
            }
        }
        throw Engine::Error("Data not found in the list");
    }

    /// The views of the other rows keep their places until they leave the view.
    void RemoveElement(size_t index) {
        // The presenter goes back to the cache before the row is erased; otherwise it would stay
        // visible with no row to take it back. An index out of range throws from at().
        if (const auto presenter = _elements.at(index).Presenter) {
            DespawnElementPresenter(*presenter);
        }
        _elements.erase(_elements.begin() + static_cast<ptrdiff_t>(index));
        UpdateElementsRect();
    }

    void Reset() {
        while (!_elements.empty()) {
            // Taken from the end, so the remaining rows keep their indices, and through
            // RemoveElement, so that shown presenters return to the cache.
            RemoveElement(_elements.size() - 1);
        }
    }

    /// Scrolls by as little as brings the row of `data` wholly into view.
    void ScrollIntoView(const TData* data) {
        const auto found = std::ranges::find(_elements, data, &ElementData::Data);
        // Unknown data is ignored here, whereas RemoveElement throws.
        if (found == _elements.end()) {
            return;
        }
        // How far the content is scrolled, right and down, like the rows' rectangles.
        const Vector2 anchored = _contentContainerTransform->AnchoredPosition();
        Vector2 offset(-anchored.x, anchored.y);
        const Vector2 view = _rootContainerBounds.Size;
        // Content smaller than the viewport cannot scroll, hence the floor of zero.
        const Vector2 furthest = glm::max(_contentContainerTransform->Size() - view, Vector2(0));
        for (const int axis : {0, 1}) {
            // The row is wholly visible for offsets from low, where its far edge meets the
            // viewport's, to high, where its near edge does. For a viewport of 300 and a row from
            // 500 to 600 that is 300 to 500: an offset of 0 moves to 300, 400 stays, and 700 moves
            // to 500.
            const float low = found->Rect.Max()[axis] - view[axis];
            const float high = found->Rect.Min[axis];
            // A row larger than the viewport gives low above high, for which std::clamp is
            // undefined; its near edge is shown then. The outer clamp keeps the content within its
            // scroll range.
            offset[axis] = std::clamp(low <= high ? std::clamp(offset[axis], low, high) : high, 0.0f, furthest[axis]);
        }
        // Leftover scrolling speed would carry the content away from the position set next.
        _scrollRect->StopMovement();
        _contentContainerTransform->SetAnchoredPosition({-offset.x, offset.y});
        OnScrollChanged();
    }

    void OnScrollChanged() {
        const Vector2 scrolled = _contentContainerTransform->AnchoredPosition();
        for (ElementData& element : _elements) {
            // Content scrolled down has a positive anchored y, which moves rows up in the
            // viewport: a row at 500 with the content at 450 lies at 50.
            element.Bounds = {element.Rect.Min + Vector2(scrolled.x, -scrolled.y), _elementPresenterSize};
            const bool isInView = element.Bounds.Overlaps(_rootContainerBounds);
            if (isInView && !element.Presenter) {
                Present(element);
            } else if (!isInView && element.Presenter) {
                // The row's handle is emptied as the presenter is handed over, so a row and the
                // cache never both hold it.
                DespawnElementPresenter(*std::exchange(element.Presenter, nullptr));
            }
        }
    }

private:
    /// One row. Its rectangles have y running downward.
    struct ElementData {
        /// Seen from the viewport.
        Engine::Rect Bounds;
        /// Within the content.
        Engine::Rect Rect;
        TData* Data = nullptr;
        // Empty while the row is out of view.
        Engine::Handle<TPresenter> Presenter;
    };

    void UpdateElementsRect() {
        const Vector2 axes(_scrollRect->Horizontal(), _scrollRect->Vertical());
        for (size_t i = 0; i < _elements.size(); ++i) {
            // An axis that does not scroll contributes 0. In a vertical list of elements 200 by
            // 50, row 3 starts at (0, 150).
            _elements[i].Rect = {_elementPresenterSize * axes * static_cast<float>(i), _elementPresenterSize};
        }
        // The scrolling axis counts the rows and the other counts one: ten such rows make content
        // of 200 by 500, and no rows make 200 by 0.
        const Vector2 counts = axes * static_cast<float>(_elements.size()) + (1.0f - axes);
        _contentContainerTransform->SetSize(_elementPresenterSize * counts);
    }

    void Present(ElementData& element) {
        if (_presentersCache.empty()) {
            // A new presenter passes through the cache too, so it starts out hidden like a reused
            // one.
            DespawnElementPresenter(NewPresenter());
        }
        element.Presenter = _presentersCache.back();
        _presentersCache.pop_back();
        // Row rectangles run downward while positions run upward, hence the sign.
        element.Presenter->SetPosition({element.Rect.Min.x, -element.Rect.Min.y});
        // Set before Show, so that a reused presenter does not appear with its former row's data.
        element.Presenter->SetData(element.Data);
        element.Presenter->Show();
    }

    TPresenter& NewPresenter() {
        return Engine::Instantiate(*_elementPresenterPrefab, _contentContainerTransform->Owner());
    }

    void DespawnElementPresenter(TPresenter& presenter) {
        presenter.Hide();
        _presentersCache.emplace_back(&presenter);
    }

    Engine::Handle<Engine::ScrollView> _scrollRect;
    Engine::Handle<Engine::RectTransform> _rootContainerTransform;
    Engine::Handle<Engine::RectTransform> _contentContainerTransform;
    Engine::Handle<TPresenter> _elementPresenterPrefab;
    // Only the storage reserved for rows, not a limit on their number.
    int _elementsCacheSize = 0;
    // The number of presenters made in advance; Present makes more when the cache runs out.
    int _presentersCahceSize = 0;

    Engine::Rect _rootContainerBounds;
    // Hidden presenters that no row holds, taken from the back.
    std::vector<Engine::Handle<TPresenter>> _presentersCache;
    std::vector<ElementData> _elements;
    Vector2 _elementPresenterSize{};
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
