/*
 * Sets up the local services that a run starts with, and guards the way out to the browser.
 * `Current` hands out the instance kept in the run's state, whose members can be replaced one by
 * one. Links pass through `OpenLink`, which checks them before `Browser` sees them.
 */
#include "Engine/Services/Services.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Services/Local/LocalAnalytics.h"
#include "Engine/Services/Local/LocalNotifications.h"
#include "Engine/Services/Local/LocalRewardedVideo.h"
#include "Engine/Services/Local/LocalStore.h"
#include "Engine/Storage/DataFile.h"

#include <algorithm>
#include <random>

namespace Vesperlock::Engine {
namespace {

std::string StoredDeviceId() {
    constexpr size_t Length = 16;
    const DataFile file("device-id.txt");
    std::string id = file.Read().value_or("");
    // A missing, cut short or altered file fails this test and gets a new id; upper case digits
    // fail it too.
    if (id.size() != Length || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        // Not the shared generator: its draws decide layouts, and equal seeds must not give equal ids.
        std::random_device entropy;
        // Each draw is padded to eight digits, 2a becoming 0000002a, so that two of them make
        // exactly the 16 that the check above demands.
        id = fmt::format("{:08x}{:08x}", entropy(), entropy());
        file.Replace(id);
    }
    return id;
}

} // namespace

Services& Services::Current() {
    return RunState<Services>();
}

// `DeviceId` receives the function, not its result, so the id file is neither read nor created
// until someone asks for the id.
Services::Services()
    : Store(std::make_unique<LocalStore>()), RewardedVideo(std::make_unique<LocalRewardedVideo>()),
      Analytics(std::make_unique<LocalAnalytics>()), Notifications(std::make_unique<LocalNotifications>()),
      Browser([](const std::string& url) { Log::Info("Link opened: {}", url); }), DeviceId(StoredDeviceId) {}

// Defaulted here because the `unique_ptr` members need the complete service interfaces to delete
// them.
Services::~Services() = default;

bool Services::IsWebLink(std::string_view url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // The unsigned parameter keeps bytes above 127 from counting as negative and so as control
    // characters.
    return isWebAddress && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

void Services::OpenLink(const std::string& url) const {
    if (!IsWebLink(url)) {
        throw Error("Only http and https links are opened, not '{}'", url);
    }
    Browser(url);
}

} // namespace Vesperlock::Engine
