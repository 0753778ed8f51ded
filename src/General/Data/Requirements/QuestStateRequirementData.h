/*
 * Declares a condition that is met while a quest's state is among those listed. The test is
 * public, while the message is built in a private override that the base class calls after a
 * failed test.
 */
#pragma once

#include "General/Data/Api/QuestState.h"
#include "General/Data/Requirements/RequirementData.h"

namespace Vesperlock::inline General::inline Data {

/// A quest is in one of some states.
class QuestStateRequirementData final : public RequirementData {
public:
    static constexpr std::string_view ErrorMessageTranslationTerm = "Dialog.Notification.RequireQuest";
    // The translated text has to use this same key for the quest's name.
    static constexpr std::string_view QuestNameParamKey = "questName";

    static void Describe(Engine::Schema<QuestStateRequirementData>& schema);

    int QuestId() const { return _questId; }
    const std::vector<QuestState>& RequiredStates() const { return _requiredStates; }

    using RequirementData::IsSatisfied;
    bool IsSatisfied() const override;

private:
    ErrorData Failure() const override;

    int _questId = 0;
    // Being in one of these is enough.
    std::vector<QuestState> _requiredStates;
};

} // namespace Vesperlock::inline General::inline Data
