#pragma once

#include "Engine/Services/INotificationService.h"
#include "Engine/Storage/DataFile.h"

#include <map>
#include <set>

namespace Vesperlock::Engine {

/// Keeps the schedule in notifications.txt, a line for each: id, channel, fire time, title and text.
/// Trouble with the file is logged and does not reach the caller.
class LocalNotifications final : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.Id); }
    void Initialize() override;
    void CancelAll() override;
    void Schedule(const Notification& notification, std::string_view channelId, int id) override;

private:
    void Save() const;

    DataFile _file{"notifications.txt"};
    std::set<std::string, std::less<>> _channels;
    std::map<std::string, std::string> _linesById;
};

} // namespace Vesperlock::Engine
