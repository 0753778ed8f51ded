/*
 * Keeps scheduled notifications as ready-made lines in a map keyed by id, mirrored in a file.
 * `Initialize` has to run before `Schedule`: each save writes the whole map over the file, so
 * lines of an earlier run that were not loaded would be lost.
 */
#include "Engine/Services/Local/LocalNotifications.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Guard.h"
#include "Engine/Services/Local/TabSeparated.h"

#include <sstream>

namespace Vesperlock::Engine {

void LocalNotifications::Initialize() {
    Guard(nullptr, [this] {
        std::istringstream lines(_file.Read().value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // The id is the text before the first tab. `getline` strips the line break, so it is
            // put back for `Save`, which joins the lines as they are.
            _linesById[line.substr(0, line.find('\t'))] = line + '\n';
        }
    });
}

void LocalNotifications::CancelAll() {
    _linesById.clear();
    // An absent or empty file needs no writing.
    if (_file.Size() > 0) {
        Save();
    }
}

void LocalNotifications::Schedule(const Notification& notification, std::string_view channelId, int id) {
    if (!_channels.contains(channelId)) {
        throw Error("The notification channel '{}' is not registered", channelId);
    }
    const std::string key = std::to_string(id);
    const std::string fireTime = fmt::format("{:.0f}", notification.FireTime);
    _linesById[key] = TabSeparated({key, channelId, fireTime, notification.Title, notification.Text});
    Save();
}

void LocalNotifications::Save() const {
    std::string text;
    for (const auto& [id, line] : _linesById) {
        text += line;
    }
    Guard(nullptr, [&] { _file.Replace(text); });
}

} // namespace Vesperlock::Engine
