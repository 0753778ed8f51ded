#pragma once

#include "Engine/Services/IAnalyticsService.h"
#include "Engine/Storage/DataFile.h"

namespace Vesperlock::Engine {

/// Writes each event as a line of analytics.log: time, user, name, and the parameter with its value.
/// A full file becomes analytics.old.log, so the two together never outgrow twice the limit.
class LocalAnalytics final : public IAnalyticsService {
public:
    static constexpr size_t FileLimit = size_t{128} * 1024;

    void CheckDependencies(const Object& owner, std::function<void(AnalyticsStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
    void SetUserId(std::string id) override { _userId = std::move(id); }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

private:
    void Write(std::string_view line) const;

    DataFile _file{"analytics.log"};
    std::string _userId;
    bool _isCollecting = false;
};

} // namespace Vesperlock::Engine
