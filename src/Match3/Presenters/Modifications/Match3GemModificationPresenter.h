#pragma once

#include "Engine/Core/Layer.h"
#include "Match3/Data/Match3RequirementData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// A plain gem. Broken, it flies to the goal of its colour while that goal still wants gems, and pops otherwise.
/// Its cell is free for the refill as soon as it takes off.
class Match3GemModificationPresenter final : public Match3EffectModificationPresenter<Match3GemModification> {
public:
    static void Describe(Engine::Schema<Match3GemModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

private:
    void FlyToGoal(const Match3RequirementData& goal);
    void Pop();

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    /// Drawn by the scene camera on the board, by the overlay camera in flight.
    Engine::Layer _normalLayer = Engine::Layer::Default;
    Engine::Layer _collectLayer = Engine::Layer::Default;
    int _breakAudioRecordId = 0;
    int _collectAudioRecordId = 0;
    int _collectedAudioRecordId = 0;
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
