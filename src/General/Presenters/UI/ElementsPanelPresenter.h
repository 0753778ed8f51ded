/*
 * Keeps element views in two lists, those on show in display order and those waiting for reuse.
 * AddElement takes a waiting view or instantiates one, while RemoveElement and Reset send views
 * back through TakeBack. Each of these changes then places the shown views anew and refits the
 * container. Initialize has to run first, as it sets the element size that ElementsLayout reckons
 * with.
 */
#pragma once

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "General/Presenters/UI/ElementsLayout.h"
#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// A column or a row with one element view for each record. Views are reused, never destroyed.
template <class TPresenter, class TData>
class ElementsPanelPresenter : public UIPresenter<TData>, public ElementsLayout {
public:
    static void Describe(Engine::Schema<ElementsPanelPresenter>& schema) {
        schema.template Base<ElementsLayout>();
        schema.Field("initialCacheSize", &ElementsPanelPresenter::_initialCacheSize);
        schema.Field("elementPrefab", &ElementsPanelPresenter::_elementPrefab);
    }

    /// Called once by the owning view, before any element is added.
    void Initialize() {
        SetElementSize(_elementPrefab->Size());
        for (int i = 0; i < _initialCacheSize; ++i) {
            // Forcing a new view matters: otherwise the second pass would take the one just
            // cached, and the pool would never grow beyond one.
            DespawnPresenter(SpawnPresenter(true));
        }
    }

    /// The view has its record by the time it is enabled.
    virtual TPresenter& AddElement(TData* data, bool isPrepend) {
        TPresenter& presenter = SpawnPresenter(false);
        presenter.SetData(data);
        presenter.Show();
        // A view put at the front takes index 0 and shifts the others by one place.
        _visiblePresentersList.emplace(isPrepend ? _visiblePresentersList.begin() : _visiblePresentersList.end(),
                                       &presenter);
        UpdateVisiblePresentersPositions();
        return presenter;
    }

    /// Does nothing when no view shows the record.
    virtual void RemoveElement(TData* data) {
        for (auto place = _visiblePresentersList.begin(); place != _visiblePresentersList.end(); ++place) {
            // Records are matched by address, and only the first match goes. If a record was added
            // twice, its other view stays.
            if (TPresenter& presenter = **place; presenter.Data() == data) {
                // Erasing invalidates the iterator, hence the return below. The presenter
                // reference stays good because it refers to the view, not to its slot in the list.
                _visiblePresentersList.erase(place);
                TakeBack(presenter);
                UpdateVisiblePresentersPositions();
                return;
            }
        }
    }

    virtual void Reset() {
        // The list is empty before the first view is hidden, so whatever Hide sets off cannot
        // disturb this loop.
        for (const auto& presenter : std::exchange(_visiblePresentersList, {})) {
            TakeBack(*presenter);
        }
        UpdateVisiblePresentersPositions();
    }

    /// Moves the list by whole elements.
    void Scroll(Vector2Int direction) { this->StartRoutine(ScrollInstructions(direction)); }

protected:
    void OnEnable() override {
        if (IsScrollable()) {
            this->StartRoutine(FixScrollInstructions());
        }
    }

private:
    TPresenter& SpawnPresenter(bool forceNew) {
        if (!forceNew && !_presentersCache.empty()) {
            TPresenter& presenter = *_presentersCache.back();
            _presentersCache.pop_back();
            return presenter;
        }
        // Switched off before copying, so that the copy also starts inactive and is not enabled
        // until Show, after AddElement has set its record.
        _elementPrefab->Owner().SetActive(false);
        return Engine::Instantiate(*_elementPrefab, Container().Owner());
    }

    void DespawnPresenter(TPresenter& presenter) { _presentersCache.emplace_back(&presenter); }

    void TakeBack(TPresenter& presenter) {
        // Hiding comes before the record is cleared, because an OnDisable such as ItemPresenter's
        // still needs Data() to unsubscribe.
        presenter.Hide();
        presenter.SetData(nullptr);
        DespawnPresenter(presenter);
    }

    void UpdateVisiblePresentersPositions() {
        for (size_t i = 0; i < _visiblePresentersList.size(); ++i) {
            _visiblePresentersList[i]->SetPosition(PositionOf(i, _visiblePresentersList[i]->Size()));
        }
        // An empty list still comes here, and its container shrinks to zero.
        FitContainer(_visiblePresentersList.size(), this->Size());
    }

    int _initialCacheSize = 0;
    Engine::Handle<TPresenter> _elementPrefab;

    std::vector<Engine::Handle<TPresenter>> _presentersCache;
    std::vector<Engine::Handle<TPresenter>> _visiblePresentersList;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
