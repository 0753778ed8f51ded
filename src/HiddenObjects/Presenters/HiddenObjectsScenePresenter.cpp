/*
 * Fills the room with objects a frame after waking and then announces it with LocationReadySignal.
 * The location's progress picks the way: an authored preset with that number is preferred,
 * otherwise a layout is drawn from the views whose difficulty the level admits. Both ways first
 * put the room's views back to their default state, gather the chosen ones in _visiblePresenters
 * and tell each through Load whether it is to be found.
 */
#include "HiddenObjects/Presenters/HiddenObjectsScenePresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Data/HiddenObjectData.h"
#include "HiddenObjects/Data/LayoutCounts.h"
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"

#include <algorithm>

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// Rejected picks in a row after which the candidates are taken to be too few.
constexpr int MostRejections = 1024;

} // namespace

void HiddenObjectsScenePresenter::Preset::Describe(Engine::Schema<Preset>& schema) {
    schema.Field("visiblePresenters", &Preset::_visiblePresenters);
    schema.Field("searchPresenters", &Preset::_searchPresenters);
    schema.Field("progress", &Preset::_progress).AtLeast(0);
}

void HiddenObjectsScenePresenter::Describe(Engine::Schema<HiddenObjectsScenePresenter>& schema) {
    using Self = HiddenObjectsScenePresenter;
    schema.Field("hiddenObjectsPresenters", &Self::_hiddenObjectsPresenters);
    schema.Field("backgroundRenderer", &Self::_backgroundRenderer).Optional();
    schema.Field("presets", &Self::_presets);
}

void HiddenObjectsScenePresenter::OnWake() {
    StartRoutine(Load());
}

Routine HiddenObjectsScenePresenter::Load() {
    co_await NextFrame();
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    const int progress = location.Progress();
    // With two presets for the same progress, the first in the list is used.
    const auto preset = std::ranges::find(_presets, progress, &Preset::Progress);
    if (preset != _presets.end()) {
        LoadPreset(*preset);
    } else {
        LoadGenerated(progress, location.Level());
    }
    // Sent last because HiddenObjectsCheckSystem ignores state changes until it arrives; sent
    // earlier, the placement itself would count as play.
    SignalsManager::Instance().Send(LocationReadySignal{});
}

void HiddenObjectsScenePresenter::LoadPreset(const Preset& preset) {
    for (const auto* views : {&preset.VisiblePresenters(), &preset.SearchPresenters()}) {
        for (const auto& view : *views) {
            _visiblePresenters.push_back(view.Get());
        }
    }
    for (const auto& view : _hiddenObjectsPresenters) {
        view->ResetToDefaultState();
    }
    // Reset here as well, so that a preset's view which the room's own list lacks also starts from
    // its default state.
    for (const auto& view : preset.VisiblePresenters()) {
        view->ResetToDefaultState();
        view->Load(false);
    }
    for (const auto& view : preset.SearchPresenters()) {
        view->ResetToDefaultState();
        view->Load(true);
    }
}

void HiddenObjectsScenePresenter::LoadGenerated(int progress, int level) {
    for (const auto& view : _hiddenObjectsPresenters) {
        view->ResetToDefaultState();
    }
    auto& random = Engine::Random::Shared();
    // Seeding right before the draw makes the layout repeatable: the same progress, level and list
    // of views give the same room again.
    random.Seed(progress);
    _visiblePresenters = DrawLayout(_hiddenObjectsPresenters, level, random);
    const int searched = std::min(LayoutCounts::ForLevel(level).Searched, static_cast<int>(_visiblePresenters.size()));
    // The order of drawing decides the roles: with 5 placed and 3 to be found, views 0 to 2 are
    // searched and views 3 and 4 only fill the room.
    for (int i = 0; i < static_cast<int>(_visiblePresenters.size()); ++i) {
        _visiblePresenters[i]->Load(i < searched);
    }
}

std::vector<HiddenObjectPresenter*>
HiddenObjectsScenePresenter::DrawLayout(const std::vector<Engine::Handle<HiddenObjectPresenter>>& views, int level,
                                        Engine::Random& random) {
    const LayoutCounts counts = LayoutCounts::ForLevel(level);
    std::vector<HiddenObjectPresenter*> candidates;
    for (const auto& view : views) {
        if (view->Difficulty() <= counts.Threshold) {
            candidates.push_back(view.Get());
        }
    }
    const int count = static_cast<int>(candidates.size());
    // Capped by the number of candidates, so with none of them the loop below does not run and
    // never picks from an empty range.
    const int visible = std::clamp(counts.Visible, 0, count);
    std::vector<HiddenObjectPresenter*> placed;
    int rejections = 0;
    while (static_cast<int>(placed.size()) < visible) {
        // Every pass counts as a rejection until its pick fits and sets the count back to 0, so
        // 1024 misfits in a row are let through and the next pass raises the error.
        if (++rejections > MostRejections) {
            throw Engine::Error("Too many iterations. Please fix algorithm.");
        }
        HiddenObjectPresenter* pick = candidates[random.Range(0, count)];
        if (Fits(*pick, placed)) {
            placed.push_back(pick);
            rejections = 0;
        }
    }
    return placed;
}

bool HiddenObjectsScenePresenter::Fits(const HiddenObjectPresenter& candidate,
                                       const std::vector<HiddenObjectPresenter*>& placed) {
    // A placed view has the same data as itself, so the first test also keeps the draw from
    // placing one view twice.
    return std::ranges::none_of(placed, [&candidate](const HiddenObjectPresenter* other) {
        return other->Data() == candidate.Data() ||
               std::ranges::any_of(other->OverlapHiddenObjectPresenters(),
                                   [&candidate](const auto& overlap) { return overlap.Get() == &candidate; });
    });
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
