/*
 * Checks the services that reach outside the game: links, the device id, prices, analytics and
 * notifications. Most tests drive them through Services::Current() and then read the files they
 * leave in the test's data folder. Restart stands for a new run of the game, so what is still
 * known after it must have come from those files.
 */
#include "Engine/Services/Services.h"

#include "Engine/Core/Decimal.h"
#include "Engine/Core/Error.h"
#include "Engine/Services/INotificationService.h"
#include "Engine/Services/Local/LocalAnalytics.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

using Engine::Services;

class ServicesTest : public EngineTest {};

TEST_F(ServicesTest, OnlyWebLinksReachTheBrowser) {
    std::vector<std::string> opened;
    Services::Current().Browser = [&](const std::string& url) { opened.push_back(url); };
    // The list holds near misses: another scheme, a command-line option, a scheme that merely
    // starts with http, and a space or line break inside an otherwise good link.
    for (const char* url : {"", "file:///etc/passwd", "--help", "httpx://a", "https://a b", "https://a\n"}) {
        EXPECT_THROW(Services::Current().OpenLink(url), Engine::Error) << url;
    }
    Services::Current().OpenLink("https://example.org/privacy");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/privacy"));
}

TEST_F(ServicesTest, TheDeviceIdOutlivesTheRun) {
    Data.Write("device-id.txt", "broken");
    const std::string id = Services::Current().DeviceId();
    EXPECT_NE(id, "broken");
    Restart();
    EXPECT_EQ(Services::Current().DeviceId(), id);
}

TEST_F(ServicesTest, PricesAreWrittenWithAtLeastTwoPlaces) {
    // The third place of 1.005 must not be cut off, and -0.50 must keep its sign although its
    // whole part is zero.
    for (const auto& [millionths, text] :
         {std::pair{990'000, "0.99"}, {10'000'000, "10.00"}, {1'005'000, "1.005"}, {-500'000, "-0.50"}}) {
        EXPECT_EQ(Engine::Decimal{millionths}.ToString(), text);
    }
}

TEST_F(ServicesTest, AnalyticsKeepsTheNewestEventsInBoundedFiles) {
    auto& analytics = *Services::Current().Analytics;
    analytics.LogEvent("before_consent");
    analytics.SetCollectionEnabled(true);
    analytics.SetUserId("user");
    analytics.LogEvent("found", "name", "two\nlines");
    // The event logged before collection was enabled is absent, and the line break in the value
    // became a space, so that one event stays one line.
    EXPECT_EQ(Data.Read("analytics.log"), "1800000000\tuser\tfound\tname\ttwo lines\n");

    // 500 names of over 1000 characters come to more than 500,000, while each file must stay
    // within FileLimit.
    for (int i = 0; i < 500; ++i) {
        analytics.LogEvent(std::string(1000, 'x') + std::to_string(i));
    }
    EXPECT_THAT(Data.Read("analytics.log"), testing::EndsWith("x499\n"));
    for (const char* file : {"analytics.log", "analytics.old.log"}) {
        EXPECT_LE(Data.Read(file).size(), Engine::LocalAnalytics::FileLimit);
    }
}

TEST_F(ServicesTest, ANotificationReplacesTheOneWithItsIdFromAnEarlierRun) {
    const auto start = [] {
        Services::Current().Notifications->RegisterChannel({.Id = "main"});
        Services::Current().Notifications->Initialize();
        return Services::Current().Notifications.get();
    };
    auto* notifications = start();
    notifications->Schedule({.Title = "A", .Text = "a", .FireTime = 10}, "main", 1);
    notifications->Schedule({.Title = "B", .Text = "b", .FireTime = 20}, "main", 2);
    Restart();
    // The service is fetched again after the restart instead of using the earlier pointer. Id 1
    // then takes the new time and text, while id 2 keeps its row.
    start()->Schedule({.Title = "C", .Text = "c", .FireTime = 30}, "main", 1);
    EXPECT_EQ(Data.Read("notifications.txt"), "1\tmain\t30\tC\tc\n2\tmain\t20\tB\tb\n");
}

} // namespace
} // namespace Vesperlock::Tests
