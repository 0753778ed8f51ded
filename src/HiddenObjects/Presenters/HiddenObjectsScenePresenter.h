#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Random;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::HiddenObjects::inline Presenters {

class HiddenObjectPresenter;

/// Lays the room out for this visit, from an authored preset for the location's progress or else by a draw seeded
/// with it, and then reports the location ready.
class HiddenObjectsScenePresenter final : public Presenter<> {
public:
    /// An authored layout for one progress value.
    struct Preset {
        static void Describe(Engine::Schema<Preset>& schema);

        const std::vector<Engine::Handle<HiddenObjectPresenter>>& VisiblePresenters() const {
            return _visiblePresenters;
        }
        const std::vector<Engine::Handle<HiddenObjectPresenter>>& SearchPresenters() const { return _searchPresenters; }
        int Progress() const { return _progress; }

    private:
        std::vector<Engine::Handle<HiddenObjectPresenter>> _visiblePresenters;
        std::vector<Engine::Handle<HiddenObjectPresenter>> _searchPresenters;
        int _progress = 0;
    };

    static void Describe(Engine::Schema<HiddenObjectsScenePresenter>& schema);

    const std::vector<Engine::Handle<HiddenObjectPresenter>>& HiddenObjectsPresenters() const {
        return _hiddenObjectsPresenters;
    }
    const std::vector<Preset>& Presets() const { return _presets; }

    /// The views of a layout drawn for the level, in the order of drawing; the first `LayoutCounts::Searched` of them
    /// are to be found. Raises an error when the views that fit are too few.
    static std::vector<HiddenObjectPresenter*>
    DrawLayout(const std::vector<Engine::Handle<HiddenObjectPresenter>>& views, int level, Engine::Random& random);
    /// Whether a view may join those placed so far.
    static bool Fits(const HiddenObjectPresenter& candidate, const std::vector<HiddenObjectPresenter*>& placed);

private:
    void OnWake() override;
    Routine Load();
    void LoadPreset(const Preset& preset);
    void LoadGenerated(int progress, int level);

    std::vector<Engine::Handle<HiddenObjectPresenter>> _hiddenObjectsPresenters;
    /// Authored with the room; its own view draws and answers for the backdrop.
    Engine::Handle<Engine::SpriteRenderer> _backgroundRenderer;
    std::vector<Preset> _presets;

    std::vector<HiddenObjectPresenter*> _visiblePresenters;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
