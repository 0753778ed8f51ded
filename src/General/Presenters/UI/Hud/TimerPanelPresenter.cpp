/*
 * Polls the active location's timer in OnLateUpdate and shows it either as minutes and seconds or
 * as the infinity sign, never both.
 */
#include "General/Presenters/UI/Hud/TimerPanelPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/LocationsCollection.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void TimerPanelPresenter::Describe(Engine::Schema<TimerPanelPresenter>& schema) {
    schema.Field("timeLabel", &TimerPanelPresenter::_timeLabel);
    schema.Field("infinitySign", &TimerPanelPresenter::_infinitySign);
}

void TimerPanelPresenter::OnLateUpdate() {
    constexpr float LongestShownTime = 120;
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    // With no active location both widgets stay as they were.
    if (location == nullptr) {
        return;
    }
    const bool isShown = location->Timer() <= LongestShownTime;
    _timeLabel->SetEnabled(isShown);
    _infinitySign->SetEnabled(!isShown);
    if (isShown) {
        // Rounded before it is split, so the seconds never read 60: 59.6 becomes 60 and shows
        // "01:00", and 75.4 shows "01:15".
        const int seconds = Engine::RoundToInt(location->Timer());
        _timeLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
