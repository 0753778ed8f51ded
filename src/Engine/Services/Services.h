#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vesperlock::Engine {

class IAnalyticsService;
class INotificationService;
class IRewardedVideoService;
class IStoreService;

/// The outside services of this run. Each starts as a local implementation that uses no network; a platform or a test
/// puts its own in place before the first scene is loaded.
struct Services {
    static Services& Current();

    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// An http or https address without spaces or control characters: what `OpenLink` lets through.
    static bool IsWebLink(std::string_view url);
    /// Raises an error for anything but an http or https address.
    void OpenLink(const std::string& url) const;

    std::unique_ptr<IStoreService> Store;
    std::unique_ptr<IRewardedVideoService> RewardedVideo;
    std::unique_ptr<IAnalyticsService> Analytics;
    std::unique_ptr<INotificationService> Notifications;
    /// Shows a web page. Without a host that has a browser, the address goes to the log.
    std::function<void(const std::string& url)> Browser;
    /// Tells this installation from all others.
    std::function<std::string()> DeviceId;
};

} // namespace Vesperlock::Engine
