/*
 * Feeds objects being searched for into a fixed row of slots. State changes put objects in a
 * waiting buffer, and the late update moves them from there into free slots, oldest first. The
 * set-up routine makes the slots, reserves room for the panel in the session's camera offset and
 * adds the objects that were listed already. An object that is found leaves either the buffer or
 * its slot.
 */
#include "HiddenObjects/Presenters/HiddenObjectsHintsListPanelPresenter.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/HintsModeData.h"
#include "General/Managers/CamerasManager.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemPresenter.h"

#include <algorithm>

namespace Vesperlock::HiddenObjects::inline Presenters {

void HiddenObjectsHintsListPanelPresenter::HintsModePrefabData::Describe(Engine::Schema<HintsModePrefabData>& schema) {
    schema.Id<HintsModeData>("hintsMode", &HintsModePrefabData::_hintsMode);
    schema.Field("prefab", &HintsModePrefabData::_prefab);
}

HiddenObjectsHintsListItemPresenter*
HiddenObjectsHintsListPanelPresenter::HintsModePrefabData::GetPrefab(int hintsMode) const {
    return hintsMode == _hintsMode ? _prefab.Get() : nullptr;
}

void HiddenObjectsHintsListPanelPresenter::Describe(Engine::Schema<HiddenObjectsHintsListPanelPresenter>& schema) {
    using Self = HiddenObjectsHintsListPanelPresenter;
    schema.Field("canvas", &Self::_canvas);
    schema.Field("itemsContainer", &Self::_itemsContainer);
    schema.Field("prefabs", &Self::_prefabs);
}

HiddenObjectsHintsListItemPresenter* HiddenObjectsHintsListPanelPresenter::FindPresenterPrefab(int hintsMode) const {
    // The first entry to yield a prefab wins; a matching entry whose prefab is null is passed
    // over.
    for (const HintsModePrefabData& entry : _prefabs) {
        if (HiddenObjectsHintsListItemPresenter* prefab = entry.GetPrefab(hintsMode)) {
            return prefab;
        }
    }
    return nullptr;
}

// Listens from waking until destruction, so objects listed before the slots exist are not lost:
// they wait in the buffer.
void HiddenObjectsHintsListPanelPresenter::OnWake() {
    HiddenObjectData::OnAnyStateChanged().Add<&HiddenObjectsHintsListPanelPresenter::OnAnyHiddenObjectStateChanged>(
        this);
}

void HiddenObjectsHintsListPanelPresenter::OnDestroy() {
    HiddenObjectData::OnAnyStateChanged().Remove<&HiddenObjectsHintsListPanelPresenter::OnAnyHiddenObjectStateChanged>(
        this);
}

void HiddenObjectsHintsListPanelPresenter::OnFirstFrame() {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    StartRoutine(SetUp(location.HintsMode(), HiddenObjectsConfig::Current().SearchObjectsCount()));
}

Routine HiddenObjectsHintsListPanelPresenter::SetUp(int hintsMode, int slots) {
    co_await NextFrame();
    MakeSlots(hintsMode, slots);
    KeepSceneClearOfPanel();
    std::vector<HiddenObjectData*> listed;
    HiddenObjectsCollection::Instance().GetHiddenObjectsByState(HiddenObjectState::Search, listed);
    for (HiddenObjectData* record : listed) {
        // A state change during the waited frame may have put the object in the buffer already,
        // and a second entry would give it two slots.
        if (std::ranges::find(_searchObjectsBuffer, record) == _searchObjectsBuffer.end()) {
            _searchObjectsBuffer.push_back(record);
        }
    }
}

void HiddenObjectsHintsListPanelPresenter::MakeSlots(int hintsMode, int slots) {
    HiddenObjectsHintsListItemPresenter* prefab = FindPresenterPrefab(hintsMode);
    if (prefab == nullptr) {
        throw Engine::Error("The search list has no slot for hints mode {}.", hintsMode);
    }
    // An area 1000 wide with 5 slots gives each 200, placed at 0, 200, 400, 600 and 800.
    const Vector2 area = _itemsContainer->Size();
    const float width = area.x / static_cast<float>(slots);
    while (static_cast<int>(_hintsItemPresenters.size()) < slots) {
        auto& slot = Engine::Instantiate(*prefab, _itemsContainer->Owner());
        slot.SetSize({width, area.y});
        // The count is read before the new slot is added, so it is that slot's index.
        slot.SetPosition({width * static_cast<float>(_hintsItemPresenters.size()), 0});
        _hintsItemPresenters.emplace_back(&slot);
    }
}

void HiddenObjectsHintsListPanelPresenter::KeepSceneClearOfPanel() const {
    // The panel's height in the interface's world, by which the scene camera may pass the scene's lower edge.
    const auto& cameras = CamerasManager::Instance();
    // The orthographic size is half the view's height. On a screen 1080 pixels high with size 5 a
    // unit is 108 pixels, so a panel 216 pixels high raises the offset by 2.
    const float pixelsPerUnit =
        static_cast<float>(Engine::Screen::Current().Size().y) / (2 * cameras.UICamera().OrthographicSize());
    GameSessionData::Current().CameraVerticalOffset = {
        _itemsContainer->Size().y * _canvas->ScaleFactor() / pixelsPerUnit, 0};
}

// At most one object a frame gets a slot. With none free, or none made yet, the buffer simply
// waits. The data is set before Show, so the slot fades in with its new content.
void HiddenObjectsHintsListPanelPresenter::OnLateUpdate() {
    if (_searchObjectsBuffer.empty()) {
        return;
    }
    const auto free = std::ranges::find_if(_hintsItemPresenters, [](const auto& slot) { return slot->IsFree(); });
    if (free != _hintsItemPresenters.end()) {
        (*free)->SetData(_searchObjectsBuffer.front());
        (*free)->Show();
        _searchObjectsBuffer.erase(_searchObjectsBuffer.begin());
    }
}

// An object is in the buffer or in a slot, as the late update takes it out of one when it fills
// the other. Found and removed objects are treated alike, and other states change nothing here.
void HiddenObjectsHintsListPanelPresenter::OnAnyHiddenObjectStateChanged(HiddenObjectData* data) {
    const HiddenObjectState state = data->State();
    if (state == HiddenObjectState::Search) {
        _searchObjectsBuffer.push_back(data);
    } else if (state == HiddenObjectState::Found || state == HiddenObjectState::Removed) {
        // Erasing it also keeps a found object from being given a slot later.
        if (const auto waiting = std::ranges::find(_searchObjectsBuffer, data); waiting != _searchObjectsBuffer.end()) {
            // Picked up before it had a slot: its flight ends in the middle of the list.
            _searchObjectsBuffer.erase(waiting);
            data->HintPosition = _itemsContainer->ToWorld(Vector3(_itemsContainer->Rect().Center(), 0));
        }
        for (const auto& slot : _hintsItemPresenters) {
            if (slot->Data() == data) {
                // The slot keeps its data while it fades, so it is not refilled until Hide has
                // finished.
                slot->Hide();
            }
        }
    }
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
