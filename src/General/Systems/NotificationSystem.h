#pragma once

#include "General/Systems/System.h"

#include <string_view>

namespace Vesperlock::inline General::inline Systems {

/// When the player leaves with energy missing, schedules two notifications: one for when it will be full, and one
/// that calls the player back the next day. Every start cancels both.
class NotificationSystem final : public System {
public:
    static constexpr std::string_view NotificationsChannelId = "VSPK#0";
    static constexpr int EnergyRestoredNotificationId = 10000;
    static constexpr int BackToGameNotificationId = 10001;

    static void Describe(Engine::Schema<NotificationSystem>& schema);

private:
    void OnEnable() override { Initialize(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { ScheduleNotifications(); }

    static void Initialize();
    void ScheduleNotifications() const;

    std::string _energyRestoredTitleTerm;
    std::string _energyRestoredNotificationTerm;
    std::string _backToGameTitleTerm;
    std::string _backToGameNotificationTerm;
    int _energyItemId = 0;
};

} // namespace Vesperlock::inline General::inline Systems
