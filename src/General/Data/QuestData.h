#pragma once

#include "General/Data/Actions/ActionData.h"
#include "General/Data/Api/QuestState.h"
#include "General/Data/BaseData.h"
#include "General/Data/Hints/HintData.h"
#include "General/Data/Requirements/RequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Data/SavedRow.h"

#include <optional>

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

/// One step of the story, given by an actor.
class QuestData final : public BaseData {
public:
    static void Describe(Engine::Schema<QuestData>& schema);

    const std::string& Name() const { return _name; }
    const std::string& IntroMessage() const { return _introMessage; }
    const std::string& CompleteMessage() const { return _completeMessage; }
    int ActorId() const { return _actorId; }
    const Engine::Sprite* Icon() const { return _icon; }
    /// Both lists are tested and never paid. An empty list is met at once, an absent one never.
    const std::optional<RequirementList>& ActivateRequirements() const { return _activateRequirements; }
    const std::optional<RequirementList>& CompleteRequirements() const { return _completeRequirements; }
    const RewardList& Reward() const { return _reward; }
    /// The scene played when the quest is first opened.
    const std::vector<const ActionData*>& IntroAction() const { return _introAction; }
    const HintData* Hint() const { return _hint; }

    /// Both setters announce and save, whether or not the value changed.
    QuestState State() const { return static_cast<QuestState>(_dynamicData->State); }
    void SetState(QuestState state);
    /// There is news that the player has not opened.
    bool HasUnviwedChanges() const { return _dynamicData->HasChanges != 0; }
    void SetHasUnviwedChanges(bool hasChanges);

    /// The player confirms the quest's dialog: accepts it, is led to its goal, or collects its reward.
    void Confirm();

    void LoadDynamicData() override;

private:
    std::string _name;
    std::string _introMessage;
    std::string _completeMessage;
    int _actorId = 0;
    const Engine::Sprite* _icon = nullptr;
    std::optional<RequirementList> _activateRequirements;
    std::optional<RequirementList> _completeRequirements;
    RewardList _reward;
    std::vector<const ActionData*> _introAction;
    const HintData* _hint = nullptr;

    SavedRow<Rows::Quests> _dynamicData;
};

} // namespace Vesperlock::inline General::inline Data
