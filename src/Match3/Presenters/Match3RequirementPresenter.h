#pragma once

#include "General/Presenters/UI/ElementsPanelPresenter.h"
#include "General/Presenters/UI/UIPresenter.h"
#include "Match3/Data/Match3RequirementData.h"

#include "General/Data/HashSet.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::Match3::inline Presenters {

/// One goal: what is wanted and how many are still wanted, or a tick once none are.
class Match3RequirementPresenter final : public UIPresenter<Match3RequirementData> {
public:
    static void Describe(Engine::Schema<Match3RequirementPresenter>& schema);

    void Show() override;
    void Hide() override;
    void Refresh() const;

private:
    void OnDisable() override;
    void OnCountChanged() const { Refresh(); }
    Routine PublishPosition();

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Image> _successImage;
    Engine::Handle<Engine::Label> _requirementLabel;
    Engine::Handle<Engine::Transform> _centerPointTransform;
};

/// The level's goals, filled once the board is loaded.
class Match3RequirementsPanelPresenter final
    : public ElementsPanelPresenter<Match3RequirementPresenter, Match3RequirementData> {
private:
    void OnWake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationReady();

    HashSet<Match3RequirementData*> _requirements;
};

} // namespace Vesperlock::Match3::inline Presenters
