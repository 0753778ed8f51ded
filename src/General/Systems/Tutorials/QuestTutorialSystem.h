#pragma once

#include "General/Data/QuestData.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Signals {
struct QuestStateChangedSignal;
}

namespace Vesperlock::inline General::inline Systems::inline Tutorials {

/// A tutorial that runs whenever its quest's state changes to, or is announced again in, one state.
class QuestTutorialSystem : public System {
public:
    static void Describe(Engine::Schema<QuestTutorialSystem>& schema);

protected:
    explicit QuestTutorialSystem(QuestState trigger) : _trigger(trigger) {}

    virtual Routine Instructions() = 0;
    int QuestId() const { return _questId; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestStateChanged(const QuestStateChangedSignal& signal);

    QuestState _trigger;
    int _questId = 0;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
