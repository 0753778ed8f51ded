/*
 * Shows each goal as an icon with the number still wanted, and swaps the number for a tick once
 * the count reaches zero. The panel takes the goals from the shared requirements collection and
 * adds one element per goal. An element listens to its goal's count from Show until it is
 * disabled; then it also deletes the goal from the collection and lets go of it. In between it
 * writes its centre point's position into the goal, where other code can read it.
 */
#include "Match3/Presenters/Match3RequirementPresenter.h"

#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Modifications/Match3Modification.h"

#include <fmt/format.h>

namespace Vesperlock::Match3::inline Presenters {

void Match3RequirementPresenter::Describe(Engine::Schema<Match3RequirementPresenter>& schema) {
    using Self = Match3RequirementPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("successImage", &Self::_successImage);
    schema.Field("requirementLabel", &Self::_requirementLabel);
    schema.Field("centerPointTransform", &Self::_centerPointTransform);
}

void Match3RequirementPresenter::Show() {
    UIPresenter::Show();
    Match3RequirementData* goal = Data();
    _iconImage->SetSprite(goal->Modification->RequirementSprite());
    // Start from the unmet state here, because Refresh only switches towards the tick and never
    // back to the label.
    _successImage->Owner().SetActive(false);
    _requirementLabel->Owner().SetActive(true);
    goal->CountChanged.Add<&Match3RequirementPresenter::OnCountChanged>(this);
    Refresh();
    StartRoutine(PublishPosition());
}

Routine Match3RequirementPresenter::PublishPosition() {
    // Once the panel has laid its elements out.
    co_await NextFrame();
    // OnDisable clears the data, so a goal present at Show can be gone one frame later.
    if (Match3RequirementData* goal = Data()) {
        goal->Position = _centerPointTransform->Position();
    }
}

void Match3RequirementPresenter::Refresh() const {
    const Match3RequirementData* goal = Data();
    if (goal->Count() <= 0) {
        _successImage->Owner().SetActive(true);
        _requirementLabel->Owner().SetActive(false);
    } else {
        _requirementLabel->SetText(fmt::format("{0}", goal->Count()));
    }
}

void Match3RequirementPresenter::Hide() {
    UIPresenter::Hide();
}

void Match3RequirementPresenter::OnDisable() {
    if (Match3RequirementData* goal = Data()) {
        // The listener comes off while the goal still exists, before the collection deletes it.
        // Clearing the data last makes a second disable do nothing.
        goal->CountChanged.Remove<&Match3RequirementPresenter::OnCountChanged>(this);
        Match3RequirementsCollection::Instance().Delete(goal);
        SetData(nullptr);
    }
}

void Match3RequirementsPanelPresenter::OnEnable() {
    ElementsPanelPresenter::OnEnable();
    SignalsManager::Instance().AddListener<LocationReadySignal, &Match3RequirementsPanelPresenter::OnLocationReady>(
        this);
    Reset();
    // A panel switched on after the board was loaded fills at once.
    OnLocationReady();
}

void Match3RequirementsPanelPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void Match3RequirementsPanelPresenter::OnLocationReady() {
    // Both OnEnable and the signal lead here. Whichever first finds goals fills the panel, and the
    // other then adds nothing twice; with no goals yet the set stays empty, so the later signal
    // can still fill it.
    if (!_requirements.IsEmpty()) {
        return;
    }
    std::vector<Match3RequirementData*> goals;
    Match3RequirementsCollection::Instance().GetElements(goals);
    for (Match3RequirementData* goal : goals) {
        _requirements.Add(goal);
        AddElement(goal, false);
    }
}

} // namespace Vesperlock::Match3::inline Presenters
