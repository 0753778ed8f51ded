#include "HiddenObjects/Presenters/HiddenObjectsScenePresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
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
    schema.Field("presets", &Self::_presets);
}

void HiddenObjectsScenePresenter::OnWake() {
    StartRoutine(Load());
}

Routine HiddenObjectsScenePresenter::Load() {
    co_await NextFrame();
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    const int progress = location.Progress();
    const auto preset = std::ranges::find(_presets, progress, &Preset::Progress);
    if (preset != _presets.end()) {
        LoadPreset(*preset);
    } else {
        LoadGenerated(progress, location.Level());
    }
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
    const LayoutCounts counts = LayoutCounts::ForLevel(level);
    for (const auto& view : _hiddenObjectsPresenters) {
        view->ResetToDefaultState();
        if (view->Difficulty() <= counts.Threshold) {
            _presetPresenters.push_back(view.Get());
        }
    }
    auto& random = Engine::Random::Shared();
    random.Seed(progress);
    const int candidates = static_cast<int>(_presetPresenters.size());
    const int visible = std::clamp(counts.Visible, 0, candidates);
    const int searched = std::clamp(counts.Searched, 0, visible);
    int rejections = 0;
    while (static_cast<int>(_visiblePresenters.size()) < visible) {
        if (++rejections > MostRejections) {
            throw Engine::Error("Too many iterations. Please fix algorithm.");
        }
        HiddenObjectPresenter* pick = _presetPresenters[random.Range(0, candidates)];
        if (!Fits(*pick)) {
            continue;
        }
        _visiblePresenters.push_back(pick);
        pick->Load(static_cast<int>(_visiblePresenters.size()) <= searched);
        rejections = 0;
    }
}

bool HiddenObjectsScenePresenter::Fits(const HiddenObjectPresenter& candidate) const {
    return std::ranges::none_of(_visiblePresenters, [&candidate](const HiddenObjectPresenter* placed) {
        return placed->Data() == candidate.Data() ||
               std::ranges::any_of(placed->OverlapHiddenObjectPresenters(),
                                   [&candidate](const auto& overlap) { return overlap.Get() == &candidate; });
    });
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
