#pragma once

#include "General/Data/Collection.h"
#include "General/Data/QuestData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class QuestsCollection final : public Collection<QuestsCollection, QuestData> {
public:
    QuestData* GetQuestById(int id) const { return FindById(id); }

    template <class Container>
    void GetQuests(Container& set) const {
        GetElements(set);
    }

    template <class Container>
    void GetQuestsByActorId(int actorId, Container& set) const {
        GetElements(set, [=](const QuestData* quest) { return quest->ActorId() == actorId; });
    }

    template <class Container>
    void GetQuestsByState(QuestState state, Container& set) const {
        GetElements(set, [=](const QuestData* quest) { return quest->State() == state; });
    }

    /// Those that are neither completed nor closed.
    template <class Container>
    void GetQuestsForUpdate(Container& set) const {
        GetElements(set, [](const QuestData* quest) {
            return quest->State() != QuestState::Completed && quest->State() != QuestState::Closed;
        });
    }

    /// The quest that the actor stands for on the map: the first that is offered, under way or waiting to be collected.
    QuestData* FindActualQuestForActor(int actorId) const {
        return FindFirst([=](const QuestData* quest) {
            return quest->ActorId() == actorId && quest->State() >= QuestState::Intro &&
                   quest->State() <= QuestState::Completed;
        });
    }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
