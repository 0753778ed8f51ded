/*
 * Extends the generic elements panel with a record of which quests it already shows, and overrides
 * the removing methods to keep that record true.
 */
#pragma once

#include "General/Data/HashSet.h"
#include "General/Presenters/UI/ElementsPanelPresenter.h"
#include "General/Presenters/UI/Hud/QuestPresenter.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The quests under way, the newest on top.
class QuestsPanelPresenter final : public ElementsPanelPresenter<QuestPresenter, QuestData> {
public:
    static void Describe(Engine::Schema<QuestsPanelPresenter>& schema);

    void RemoveElement(QuestData* data) override;
    void Reset() override;

    void ScrollUp() { Scroll({0, -1}); }
    void ScrollDown() { Scroll({0, 1}); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestStateChanged(const QuestStateChangedSignal& signal);
    void AddElementWithCheck(QuestData* quest);

    // Quests that have an entry now; the pointers serve as identity and are not owned.
    HashSet<QuestData*> _addedDataSet;
    // Filled by QuestsCollection on each enabling; a member, so its storage can be reused.
    std::vector<QuestData*> _quests;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
