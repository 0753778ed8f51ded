#pragma once

#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Collider;
}

// What a scene puts on the things that tutorials point at.
namespace Vesperlock::inline General::inline Presenters {

/// Makes its object an anchor while it is enabled.
class TutorialPointPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<TutorialPointPresenter>& schema);

    Engine::WakeBand Band() const override { return Engine::WakeBand::Last; }

private:
    void OnEnable() override { _tutorialPointData.Register(_path, Transform()); }
    void OnDisable() override { _tutorialPointData.Release(); }

    std::string _path;
    TutorialAnchor _tutorialPointData;
};

/// While it is enabled, touches pass only over the collider on its object and over others like it.
class InputRestrictionColliderPresenter final : public Presenter<> {
private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Handle<Engine::Collider> _collider;
};

} // namespace Vesperlock::inline General::inline Presenters
