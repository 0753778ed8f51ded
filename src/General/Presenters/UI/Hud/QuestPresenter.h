#pragma once

#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
}

namespace Vesperlock::inline General::inline Data {
class QuestData;
}

namespace Vesperlock::inline General::inline Signals {
struct QuestStateChangedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// A quest of the quests panel, marked while it has news the player has not opened; the mark's object comes and goes
/// with all it holds. The entry's object is named after the quest's term, so that tutorials find it.
class QuestPresenter final : public UIPresenter<QuestData> {
public:
    static void Describe(Engine::Schema<QuestPresenter>& schema);

    void ShowInfo() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestStateChanged(const QuestStateChangedSignal& signal) const;
    void UpdateNotification() const;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Image> _notificationImage;
    Engine::Handle<Engine::RectTransform> _wrapperTransform;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
