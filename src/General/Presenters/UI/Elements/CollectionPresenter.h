#pragma once

#include "Engine/Core/Math.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Data/SessionHold.h"
#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"

namespace Vesperlock::Engine {
class Animator;
class Button;
class ParticleSystem;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class CollectionData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

class LabelPresenter;

/// A collection's card: its parts and fixtures as held, its result and rewards, and the button that combines them.
class CollectionPresenter final : public UIPresenter<CollectionData> {
public:
    static void Describe(Engine::Schema<CollectionPresenter>& schema);

    /// A combine that has been paid for completes for its collection, even if the card leaves the view meanwhile.
    void Combine();

private:
    void OnWake() override;
    void OnDisable() override;
    void OnDataChanged() override;
    Engine::Routine CombineInstructions(CollectionData& collection);
    void ShowParts(const std::vector<Engine::Handle<ItemRequirementPresenter>>& presenters,
                   const ItemRequirementList& requirements) const;
    void TintResult() const;
    /// Each runs once for every paid combine.
    void GrantCombine();
    void FinishCombine();

    Engine::Handle<LabelPresenter> _nameLabel;
    std::vector<Engine::Handle<ItemRequirementPresenter>> _partsPresenters;
    std::vector<Engine::Handle<ItemRequirementPresenter>> _fixturesPresenters;
    std::vector<Engine::Handle<Engine::Image>> _animationPartsImages;
    Engine::Handle<Engine::RectTransform> _combinePointTransform;
    Engine::Handle<Engine::Image> _resultItemRenderer;
    Engine::Color _resultItemCollectedColor;
    Engine::Color _resultItemNotCollectedColor;
    Engine::Handle<RewardPanelPresenter> rewardPanelPresenter;
    Engine::Handle<Engine::Button> _combineButton;
    Engine::Handle<Engine::ParticleSystem> _collectedEffect;
    int _combineAudioRecordId = 0;
    Engine::Handle<Engine::Animator> _resultAnimator;
    TutorialAnchor _tutorialPointData;

    /// From the payment to the end of the combine.
    CollectionData* _combining = nullptr;
    bool _isGranted = false;
    SessionHold _combineLock;
};

class CollectionsPanelPresenter final : public OptimizedElementsPanelPresenter<CollectionPresenter, CollectionData> {};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
