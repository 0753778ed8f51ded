/*
 * Tests a quest's current state against a list of accepted states and, when the test fails, builds
 * a localized message that names the quest. The base class's IsSatisfied with an error calls the
 * two in that order.
 */
#include "General/Data/Requirements/QuestStateRequirementData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Extensions/ArrayExtensions.h"

namespace Vesperlock::inline General::inline Data {

void QuestStateRequirementData::Describe(Engine::Schema<QuestStateRequirementData>& schema) {
    schema.Id<QuestData>("questId", &QuestStateRequirementData::_questId);
    // An empty list would accept no state, since Contains then has nothing to match.
    schema.Field("requiredStates", &QuestStateRequirementData::_requiredStates).Required();
}

bool QuestStateRequirementData::IsSatisfied() const {
    return ArrayExtensions::Contains(_requiredStates, QuestsCollection::Instance().Require(_questId).State());
}

ErrorData QuestStateRequirementData::Failure() const {
    const QuestData& quest = QuestsCollection::Instance().Require(_questId);
    // The quest's name is translated on its own first, then passed as a parameter to the
    // translated message.
    const Engine::TextParameters parameters{
        {std::string(QuestNameParamKey), Engine::Localization::Translate(quest.Name())}};
    return {nullptr, Engine::Localization::Format(ErrorMessageTranslationTerm, parameters)};
}

} // namespace Vesperlock::inline General::inline Data
