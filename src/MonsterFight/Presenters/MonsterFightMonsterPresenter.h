#pragma once

#include "Engine/Render/SortingLayer.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class SkeletonRenderer;
}

namespace Vesperlock::MonsterFight::inline Presenters {

/// The monster of the fight as its skeleton, idling until its turn, when it strikes the player.
class MonsterFightMonsterPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<MonsterFightMonsterPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine AttackInstructions();

    /// The object that takes the monster's skeleton.
    Engine::Handle<Engine::SceneObject> _view;
    Engine::SortingLayer _viewSortingLayer = Engine::SortingLayer::Default;

    Engine::Handle<Engine::SkeletonRenderer> _animation;
};

} // namespace Vesperlock::MonsterFight::inline Presenters
