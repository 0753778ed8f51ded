#pragma once

#include "Engine/Core/Time.h"

#include <string>
#include <string_view>

namespace Vesperlock::Engine {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    LockScreenVisibility Visibility = LockScreenVisibility::Private;
    bool BypassesDoNotDisturb = false;
    bool ShowsBadge = false;
    bool HasLights = false;
    bool Vibrates = false;
};

struct Notification {
    std::string Title;
    std::string Text;
    UnixTime FireTime = 0;
};

/// Messages that the device shows while the game is not running.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Initialize() = 0;
    virtual void CancelAll() = 0;
    /// Replaces the notification that is scheduled under the same id.
    virtual void Schedule(const Notification& notification, std::string_view channelId, int id) = 0;
};

} // namespace Vesperlock::Engine
