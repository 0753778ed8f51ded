#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Canvas;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

class HiddenObjectsHintsListItemPresenter;

/// The search list along the bottom of the screen. Its slots share the width and take the listed objects in turn,
/// shown the way the location's hints mode says.
class HiddenObjectsHintsListPanelPresenter final : public Presenter<> {
public:
    /// The slot template of one hints mode.
    struct HintsModePrefabData {
        static void Describe(Engine::Schema<HintsModePrefabData>& schema);

        /// Null for another mode.
        HiddenObjectsHintsListItemPresenter* GetPrefab(int hintsMode) const;

    private:
        int _hintsMode = 0;
        Engine::Handle<HiddenObjectsHintsListItemPresenter> _prefab;
    };

    static void Describe(Engine::Schema<HiddenObjectsHintsListPanelPresenter>& schema);

    /// The slots, whose height the room may be panned up by.
    const Engine::RectTransform& ItemsContainer() const { return *_itemsContainer; }

    /// The first template for the mode; null when there is none.
    HiddenObjectsHintsListItemPresenter* FindPresenterPrefab(int hintsMode) const;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    Routine SetUp(int hintsMode, int slots);
    /// Copies of the mode's template share the width from left to right.
    void MakeSlots(int hintsMode, int slots);
    void KeepSceneClearOfPanel() const;
    void OnAnyHiddenObjectStateChanged(HiddenObjectData* data);

    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::RectTransform> _itemsContainer;
    std::vector<HintsModePrefabData> _prefabs;

    std::vector<Engine::Handle<HiddenObjectsHintsListItemPresenter>> _hintsItemPresenters;
    std::vector<HiddenObjectData*> _searchObjectsBuffer;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
