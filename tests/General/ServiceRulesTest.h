#pragma once

#include "General/Data/Collections/QuestsCollection.h"
#include "General/RulesTest.h"

namespace Vesperlock::Tests {

/// The small game with one quest, which moves only when the test moves it, and the systems under test.
class ServiceRulesTest : public RulesTest {
protected:
    static constexpr int QuestId = 7;

    /// Starts the game with these components loaded beside the start-up scene.
    void StartWith(std::string_view components) {
        Content.Write("records/quest.yaml", R"(
Granny: !ActorData {id: 5, name: Actor.Granny}
Lamp: !QuestData {id: 7, name: Quest.First-Lamp, introMessage: Intro, completeMessage: Done, actorId: 5, icon: test/icon,
                  activateRequirements: [!LevelRequirementData {level: 99}], hint: !ExploreLocationHint {locationId: 2}}
)");
        Wake();
        LoadScene(fmt::format("- {{name: UnderTest, {}}}", components));
        ASSERT_TRUE(Load());
    }

    static void MoveQuestTo(QuestState state) { QuestsCollection::Instance().Require(QuestId).SetState(state); }
};

} // namespace Vesperlock::Tests
