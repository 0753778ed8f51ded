#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <string_view>

namespace Vesperlock::Engine {

enum class AnalyticsStatus { Available, UnavailableDisabled, UnavailableStorage };

std::string_view NameOf(AnalyticsStatus status);

/// Where the game reports what the player does. An event that cannot be logged raises an error.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Answers on a later frame, if `owner` still lives.
    virtual void CheckDependencies(const Object& owner, std::function<void(AnalyticsStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

} // namespace Vesperlock::Engine
