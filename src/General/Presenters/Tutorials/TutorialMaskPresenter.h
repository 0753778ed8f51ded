#pragma once

#include "General/MonoSingleton.h"
#include "General/Presenters/Presenter.h"

#include <vector>

namespace Vesperlock::Engine {
class SpriteRenderer;
}

namespace Vesperlock::inline General::inline Signals {
struct TutorialShowMaskPointSignal;
}

namespace Vesperlock::inline General::inline Presenters {

/// The holes of the tutorial's shade. Each shown point switches on the next free renderer, which the mask camera draws
/// as a hole; while any is on, the game stands still. The touch filter, in another scene, reaches it by `Instance()`.
class TutorialMaskPresenter final : public MonoSingleton<TutorialMaskPresenter, Presenter<>> {
public:
    /// The input lock of hole i is 1000 + i, while the hole closes in on its target.
    static constexpr int HoleInputLockKey = 1000;
    static constexpr float HoleStartScale = 100;
    static constexpr float HoleScaleDuration = 0.4f;

    static void Describe(Engine::Schema<TutorialMaskPresenter>& schema);

    Engine::WakeBand Band() const override { return Engine::WakeBand::Last; }

    /// Whether a hole of some size shows; a shade that only waits for a tap has none.
    bool HasOpenHole() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowMaskPoint(const TutorialShowMaskPointSignal& signal);
    void OnHide();

    std::vector<Engine::Handle<Engine::SpriteRenderer>> _pointsRenderers;
    bool _hasVisiblePoints = false;
};

} // namespace Vesperlock::inline General::inline Presenters
