/*
 * Logs analytics events to a local file, stamped with the time and the current user id. Both
 * `LogEvent` forms build a tab-separated line and pass it to `Write`, which drops it until
 * collection has been switched on.
 */
#include "Engine/Services/Local/LocalAnalytics.h"

#include "Engine/Content/Request.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Local/TabSeparated.h"

namespace Vesperlock::Engine {
namespace {

AnalyticsStatus StatusOf(const DataFile& file) {
    try {
        // Appending nothing still opens the file for writing, and creates it if it is missing, so
        // it tests the storage without changing what is logged.
        file.Append("");
        return AnalyticsStatus::Available;
    } catch (const Error&) {
        return AnalyticsStatus::UnavailableStorage;
    }
}

std::string Timestamp() {
    return fmt::format("{:.0f}", Time::UtcNow());
}

} // namespace

void LocalAnalytics::CheckDependencies(const Object& owner, std::function<void(AnalyticsStatus)> onChecked) {
    RequestJob::Submit([file = _file, lifetime = owner.Lifetime(), onChecked = std::move(onChecked)] {
        if (lifetime.IsAlive()) {
            onChecked(StatusOf(file));
        }
    });
}

void LocalAnalytics::LogEvent(std::string_view name) {
    Write(TabSeparated({Timestamp(), _userId, name}));
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Write(TabSeparated({Timestamp(), _userId, name, parameter, value}));
}

void LocalAnalytics::Write(std::string_view line) const {
    if (!_isCollecting) {
        return;
    }
    // The limit is 131072 bytes: at 131000, a line of 72 still fits, while one of 73 first moves
    // the file away, replacing the previous old log.
    if (_file.Size() + line.size() > FileLimit) {
        _file.MoveTo(DataFile("analytics.old.log"));
    }
    _file.Append(line);
}

} // namespace Vesperlock::Engine
