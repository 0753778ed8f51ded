#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class LocationData;
struct DropData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Presenters::inline UI {
class SuccessDialogDropPanelPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// After a won attempt: the location's progress grows on the bar, and the drop waits to be taken home.
class SuccessDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<SuccessDialogPresenter>& schema);

    void Continue();

private:
    void OnWake() override;
    void OnLocationSuccess();
    Routine SuccessInstructions();
    void Prepare(const LocationData& location);
    void ListDrop();
    void AnimateProgress(const LocationData& location);

    Engine::Handle<SuccessDialogDropPanelPresenter> _randomDropPanelPresenter;
    Engine::Handle<SuccessDialogDropPanelPresenter> _guaranteeDropPanelPresenter;
    Engine::Handle<Engine::Image> _progressIndicatorImage;
    Engine::Handle<Engine::Label> _progressRankLabel;
    Engine::Handle<Engine::Label> _progressPercentageLabel;
    int _progressAudioRecordId = 0;

    std::vector<DropData*> _drop;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
