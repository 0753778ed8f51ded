/*
 * Registers the notification channel and clears what is pending when the system is enabled, then
 * plans new notifications when the application pauses or quits. Both moments lead to
 * `ScheduleNotifications`, which works out the time to full energy from the energy record and the
 * configuration. Title and text are kept as localization terms until then.
 */
#include "General/Systems/NotificationSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Services/INotificationService.h"
#include "Engine/Services/Services.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Items/ItemKinds.h"

#include <fmt/chrono.h>

namespace Vesperlock::inline General::inline Systems {
namespace {

// In seconds: 23 hours and 30 minutes make 84600, half an hour short of a full day.
constexpr double BackToGameDelay = (23 * 60 + 30) * 60;

// The terms are turned into text here, at scheduling, so the notification holds finished text in
// the language of that moment.
void Schedule(int id, std::string_view titleTerm, std::string_view textTerm, Engine::UnixTime fireTime) {
    const Engine::Notification notification{.Title = Engine::Localization::Format(titleTerm),
                                            .Text = Engine::Localization::Format(textTerm),
                                            .FireTime = fireTime};
    Engine::Services::Current().Notifications->Schedule(notification, NotificationSystem::NotificationsChannelId, id);
}

} // namespace

void NotificationSystem::Describe(Engine::Schema<NotificationSystem>& schema) {
    schema.Term("energyRestoredTitleTerm", &NotificationSystem::_energyRestoredTitleTerm);
    schema.Term("energyRestoredNotificationTerm", &NotificationSystem::_energyRestoredNotificationTerm);
    schema.Term("backToGameTitleTerm", &NotificationSystem::_backToGameTitleTerm);
    schema.Term("backToGameNotificationTerm", &NotificationSystem::_backToGameNotificationTerm);
    schema.Id<EnergyItemData>("energyItemId", &NotificationSystem::_energyItemId);
}

void NotificationSystem::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleNotifications();
    }
}

void NotificationSystem::Initialize() {
    auto& service = *Engine::Services::Current().Notifications;
    service.RegisterChannel({.Id = std::string(NotificationsChannelId),
                             .Name = "Vesperlock notifications",
                             .Description = "General game notifications"});
    service.Initialize();
    service.CancelAll();
}

void NotificationSystem::ScheduleNotifications() const {
    // The player may leave while the records are still loading.
    if (ItemsCollection::Instance().GetItemById(_energyItemId) == nullptr) {
        return;
    }
    const auto& energy = ItemsCollection::Instance().Require<EnergyItemData>(_energyItemId);
    // Widened to 64 bits before the subtraction, so that extreme counts cannot overflow. A count
    // above the maximum gives a negative result.
    const int64_t missing = int64_t{energy.MaxEnergy()} - energy.Count();
    // With full energy neither notification is scheduled, not even the call back to the game.
    if (missing < 1) {
        return;
    }
    // With a maximum of 30, a count of 27 and a restore time of 300, 3 points are missing and the
    // result is 900 seconds.
    const double seconds = GeneralConfig::Current().EnergyRestoreTime() * static_cast<float>(missing);
    const Engine::UnixTime now = Engine::Time::UtcNow();
    // Only the log line uses local time; the fire times below are counted from UTC.
    Engine::Log::Info("Time to full energy restore: {}, {:%d/%m/%Y %H:%M:%S}", seconds,
                      fmt::localtime(static_cast<std::time_t>(now + seconds)));

    Schedule(EnergyRestoredNotificationId, _energyRestoredTitleTerm, _energyRestoredNotificationTerm, now + seconds);
    Schedule(BackToGameNotificationId, _backToGameTitleTerm, _backToGameNotificationTerm, now + BackToGameDelay);
}

} // namespace Vesperlock::inline General::inline Systems
