// The publisher's product-analytics client: marking and correlation ids, the
// mobile revenue rules on the recording client, and the desktop client's
// requests as the local service receives them.

#include "analytics/publisher/AdvertisingIdResolver.h"
#include "analytics/publisher/AnalyticsFacade.h"
#include "platform/device/AdvertisingId.h"
#include "analytics/publisher/DesktopAmplitudePlatformWrapper.h"
#include "analytics/publisher/MobileAmplitudePlatformWrapper.h"
#include "core/orvex/WebRequestManager.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProductAnalyticsRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

// Exercises the product-analytics facade in three setups: a rig that records calls in memory, the
// mobile recording client, which is one instance shared by the whole process, and the desktop
// client sending requests to a local server. The tests steer it through a shared answers object
// (tier, mobile, store, play mode), parts of which are switched between calls on a live facade.
// Results are read at the far end: recorded calls, collected error texts, log lines, or the list
// the server received. For the desktop client the order counts: log the events, step frames until
// the answers are logged, then ask the server. The empty behaviour here is the scene component
// that carries those requests.
class RequestHost final : public platform::engine::Behaviour {};

using analytics::AnalyticsValue;
using analytics::ParameterMap;
using Orvex::Analytics::ProductAnalyticsClient;

// The rig starts with firstTier false, so the first two events count as non-tier-1. Switching it
// on afterwards changes the third event on the same facade.
TEST(ProductAnalyticsWrapper, MarksNonTier1EventsAndStampsDistinctCorrelationIds) {
    test_support::ProductAnalyticsRig rig;
    rig.facade.LogEvent("a");
    // The wrapper treats the two keys differently. A caller's non-target value is kept, so false
    // stays false. A caller's correlation id is replaced: "caller's" has 8 characters, while each
    // id is checked below for 36.
    const ParameterMap keepsFalse{{"non-target", false}, {"custom_correlation_id", std::string("caller's")}};
    rig.facade.LogEvent("b", &keepsFalse);
    rig.answers->firstTier = true;
    rig.facade.LogEvent("c");
    rig.facade.LogEvent("");
    // A fatal check, because the lines below index calls 0 to 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(rig.calls.size(), 3u) << "an empty name is dropped";
    EXPECT_EQ(*rig.calls[0].Properties.Find("non-target"), AnalyticsValue(true));
    EXPECT_EQ(*rig.calls[1].Properties.Find("non-target"), AnalyticsValue(false));
    EXPECT_FALSE(rig.calls[2].Properties.Contains("non-target"));
    // The set collapses equal ids, so three entries for three calls show that none repeats. 36 is
    // the length of a GUID text: 32 hex digits and 4 dashes.
    std::set<std::string> ids;
    for (const auto& call : rig.calls) ids.insert(analytics::ToText(*call.Properties.Find("custom_correlation_id")));
    EXPECT_EQ(ids.size(), 3u);
    for (const auto& id : ids) EXPECT_EQ(id.size(), 36u) << id;
}

// With propertyMode off the mark moves from a property into the name, so the non-target property
// must be absent here; marking both ways would fail the last check.
TEST(ProductAnalyticsWrapper, NameModePrefixesNonTier1Names) {
    test_support::ProductAnalyticsRig rig(/*propertyMode=*/false);
    rig.facade.LogEvent("level_won");
    // The marker sits in the middle of this name and is still recognised, so the name stays as it
    // is instead of becoming NT_my_NT_event.
    rig.facade.LogEvent("my_NT_event");
    rig.answers->firstTier = true;
    rig.facade.LogEvent("level_won");
    ASSERT_EQ(rig.calls.size(), 3u);
    EXPECT_EQ(rig.calls[0].Name, "NT_level_won");
    EXPECT_EQ(rig.calls[1].Name, "my_NT_event");
    EXPECT_EQ(rig.calls[2].Name, "level_won");
    EXPECT_FALSE(rig.calls[0].Properties.Contains("non-target"));
}

TEST(ProductAnalyticsFacade, UserPropertiesAndTheUserIdSwitch) {
    test_support::ProductAnalyticsRig rig;
    rig.facade.UpdatePurchases(0, 0.0);
    // An optional without a value is sent with an empty text rather than dropped, which is why it
    // takes up a call of its own.
    rig.facade.SetUserProperty("missing", std::optional<AnalyticsValue>{});
    rig.facade.OnCustomUserIdChanged("0c3f1a2b-0000-4000-8000-000000000001");
    // UpdatePurchases makes three calls (indices 0 to 2, the last of which is not checked), the
    // missing property is index 3 and the user id index 4.
    ASSERT_EQ(rig.calls.size(), 5u);
    EXPECT_EQ(rig.calls[0].Name + "=" + rig.calls[0].Text, "paying=False");
    EXPECT_EQ(rig.calls[1].Name + "=" + rig.calls[1].Text, "purchases=0");
    EXPECT_EQ(rig.calls[3].Name + "=" + rig.calls[3].Text, "missing=");
    EXPECT_EQ(rig.calls[4].Name, "custom_analytics_user_id");
}

// The recording client outlives each test, so calls left behind would be counted by the next one;
// it is cleared on the way in and on the way out.
class MobileRevenueTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so anything recorded while the facade was
    // constructed is dropped as well.
    MobileRevenueTest() { ProductAnalyticsClient::Instance().Clear(); }
    ~MobileRevenueTest() override { ProductAnalyticsClient::Instance().Clear(); }
    // Fixes the purchase at 2 items of 1.5 each, a total of 3.0, and leaves open what the rules
    // depend on: the verified flag, the resource and the extra properties. No resource means a
    // store purchase.
    void Revenue(bool verified, std::optional<std::string> resource, const ParameterMap& properties = {}) {
        facade.LogRevenue("coins_1", 2, 1.5f, "r", "s", "sale", properties, verified, resource);
    }
    const std::vector<ProductAnalyticsClient::Call>& Calls() { return ProductAnalyticsClient::Instance().Calls(); }

    // Must stay declared before the facade: members are initialised in order of declaration, and
    // the facade's settings are made from this object with mobile already set.
    std::shared_ptr<test_support::ProductAnalyticsAnswers> answers = [] {
        auto a = std::make_shared<test_support::ProductAnalyticsAnswers>();
        a->mobile = true;
        return a;
    }();
    // Shared with the pipeline settings, so a failure reported inside the facade can be counted
    // here after the call returns.
    std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>();
    Orvex::Analytics::AnalyticsFacade facade{test_support::MakeProductSettings(answers),
                                             test_support::MakePipelineSettings(errors)};
};

TEST_F(MobileRevenueTest, StorePurchasesNeedTheVerifiedFlagAndResourcesBecomeCustomEvents) {
    ProductAnalyticsClient::Instance().Clear();
    Revenue(false, std::nullopt);
    EXPECT_TRUE(Calls().empty()) << "an unverified store purchase is not reported";
    Revenue(true, std::nullopt);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].Kind, "revenue");
    EXPECT_EQ(Calls()[0].RevenueType, "sale");
    // Giving a resource turns the purchase into a custom event, and then the missing verification
    // changes its name instead of suppressing it. $revenue is the total, 2 x 1.5 = 3.0.
    Revenue(false, std::string("coins"));
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].Name, "Revenue (Unverified)");
    EXPECT_EQ(*Calls()[1].Properties.Find("$resource"), AnalyticsValue(std::string("coins")));
    EXPECT_EQ(*Calls()[1].Properties.Find("$revenue"), AnalyticsValue(3.0f));
    // The store is looked up again for each purchase, so this switch affects the facade already
    // built, and a verified purchase stops being a "revenue" call.
    answers->googlePlay = false;
    Revenue(true, std::nullopt);
    EXPECT_EQ(Calls().back().Name, "Revenue (Verified)") << "another store: the custom event";
}

TEST_F(MobileRevenueTest, ACustomRevenueRepeatingAReservedKeyFailsAndSendsNothing) {
    // With googlePlay off even a verified purchase takes the custom-event path, where $price is
    // filled in by the client itself and a caller's $price collides with it. Nothing is recorded
    // and no exception reaches the caller.
    answers->googlePlay = false;
    Revenue(true, std::nullopt, ParameterMap{{"$price", std::string("1")}});
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(errors->size(), 1u) << "the facade hands the failure to the exception callback";
}

class AdvertisingIdResolverTest : public test_support::HostFixture {
protected:
    // The factory is installed through a static call and would outlive the test, so an empty one
    // is put back.
    ~AdvertisingIdResolverTest() override { platform::device::AdvertisingIdService::SetFactory({}); }
};

TEST_F(AdvertisingIdResolverTest, OnlyAPhoneHasAResolverAndItKeepsTheLastId) {
    struct Info final : platform::device::AdvertisingIdInfo {
        std::string getId() const override { return "ad-id-1"; }
        bool isLimitAdTrackingEnabled() const override { return false; }
    };
    platform::device::AdvertisingIdService::SetFactory([] { return std::make_shared<Info>(); });
    std::vector<std::string> answers;
    Orvex::Analytics::AdvertisingIdResolver desktop({});
    // The factory is already installed at this point, yet nothing is called back: the platform
    // decides, not whether an id could be had.
    desktop.DetectAdvertisingId([&](const std::string& id) { answers.push_back(id); });
    EXPECT_TRUE(answers.empty());
    host().Application().platform = "Android";
    Orvex::Analytics::AdvertisingIdResolver phone({});
    phone.DetectAdvertisingId([&](const std::string& id) { answers.push_back(id); });
    EXPECT_EQ(answers, std::vector<std::string>{"ad-id-1"});
    EXPECT_EQ(phone.LastDetectedAdvertisingId, "ad-id-1");
    // A factory that throws must not disturb the caller. The exception ends up as one warning, the
    // callback is not called, and answers keeps the single id from the phone above.
    platform::device::AdvertisingIdService::SetFactory(
        []() -> std::shared_ptr<platform::device::AdvertisingIdInfo> {
            throw std::runtime_error("Google Play services not available");
        });
    std::vector<std::string> warnings;
    Orvex::Analytics::AdvertisingIdResolverSettings settings;
    settings.LogCallback = [&](platform::log::LogType, std::string_view line) { warnings.emplace_back(line); };
    Orvex::Analytics::AdvertisingIdResolver broken(settings);
    broken.DetectAdvertisingId([&](const std::string& id) { answers.push_back(id); });
    EXPECT_EQ(answers.size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix test; the exception's
    // own text after it is left open.
    EXPECT_EQ(warnings[0].rfind("AndroidAdvertisingIdResolver.DetectAdvertisingId: skip exception:", 0), 0u);
}

// ---- the desktop client against the local service ----

class DesktopClientTest : public test_support::HostFixture {
protected:
    // The request manager runs on a behaviour, so a scene object with one has to exist before the
    // manager is made.
    DesktopClientTest() {
        auto& object = platform::engine::SceneObject::Create("requests");
        auto& behaviour = object.AddComponent<RequestHost>();
        requests = std::make_shared<Orvex::Web::WebRequestManager>(behaviour, Orvex::Init::LogFormatCallback{},
                                                                   Orvex::Init::LogExceptionCallback{});
    }
    // Builds a facade aimed at the local server and keeps its log lines as "<type> <text>". The
    // callback captures the fixture, so the facade must not outlive it; the tests hold it in a
    // local variable.
    std::unique_ptr<Orvex::Analytics::AnalyticsFacade> Facade(std::string key) {
        auto settings = test_support::MakeProductSettings(answers, std::move(key));
        settings.RequestManager = requests;
        settings.ServiceUrl = server.BaseUrl() + "/analytics";
        settings.LogCallback = [this](platform::log::LogType type, std::string_view line) {
            log.push_back(std::string(platform::log::ToString(type)) + " " + std::string(line));
        };
        return std::make_unique<Orvex::Analytics::AnalyticsFacade>(std::move(settings),
                                                                   test_support::MakePipelineSettings(errors));
    }
    // Asks the server through a separate client, so the checks see what arrived and not what the
    // analytics client believes it sent.
    nlohmann::json Received() {
        return test_support::BackendHttpClient(server.Port()).Send("GET", "/test/analytics/received").Json();
    }
    // The service's answers arrive from the client's worker: frames a little
    // real time apart until they did (the bound only ends a wait that failed).
    void UntilAnswered(std::size_t lines) {
        // The sleeps alone add up to 20000 x 0.5 ms = 10 seconds at most. Running out returns
        // silently, so the caller has to assert on the result itself.
        for (int i = 0; i < 20000; ++i) {
            int answered = 0;
            for (const auto& line : log) answered += line.find("OnSendEvent") != std::string::npos;
            if (static_cast<std::size_t>(answered) >= lines) return;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    // Declared first and therefore destroyed last, so the server is still up while the request
    // manager goes away.
    test_support::BackendServerFixture server;
    std::shared_ptr<Orvex::Web::WebRequestManager> requests;
    std::shared_ptr<test_support::ProductAnalyticsAnswers> answers = std::make_shared<test_support::ProductAnalyticsAnswers>();
    std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>();
    std::vector<std::string> log;
};

TEST_F(DesktopClientTest, EachEventIsOneRequestWithTheKeyAndTheDeviceAndNeverLogsTheKey) {
    auto facade = Facade("0123456789abcdef0123456789abcdef");
    facade->Amplitude().Platform().SetLogging(true);
    const ParameterMap parameters{{"level_number", 7}, {"like", true}};
    facade->LogEvent("level_won", &parameters);
    facade->LogRevenue("coins_1", 2, 1.5f, "receipt-text", "signature-text", "product", ParameterMap{}, false,
                       std::nullopt);
    // Each answer adds a log line with OnSendEvent, so two events need two of them; asking the
    // server earlier might find only one.
    UntilAnswered(2);
    const nlohmann::json product = Received()["product"];
    ASSERT_EQ(product.size(), 2u) << (errors->empty() ? std::string("no error") : errors->front()) << " " << log.size();
    EXPECT_EQ(product[0]["event_type"], "level_won");
    EXPECT_EQ(product[0]["user_id"], "") << "no user-id property is configured";
    EXPECT_EQ(product[0]["device_id"], "device-1");
    EXPECT_EQ(product[0]["ip"], "$remote");
    EXPECT_EQ(product[0]["event_properties"]["level_number"], 7);
    EXPECT_EQ(product[0]["event_properties"]["non-target"], true);
    EXPECT_EQ(product[1]["event_type"], "Revenue (Unverified)");
    EXPECT_DOUBLE_EQ(product[1]["revenue"].get<double>(), 3.0);
    EXPECT_FALSE(product[1].contains("receipt"));
    // Logging writes further lines besides the two answers, which gives the search for the key,
    // the receipt and the signature below something to look through.
    ASSERT_GE(log.size(), 4u) << "logging on: the requests are logged";
    for (const auto& line : log) {
        EXPECT_EQ(line.find("0123456789abcdef0123456789abcdef"), std::string::npos) << line;
        EXPECT_EQ(line.find("receipt-text"), std::string::npos) << line;
        EXPECT_EQ(line.find("signature-text"), std::string::npos) << line;
    }
}

TEST_F(DesktopClientTest, ABadKeyIsRefusedAndLoggedAsAnErrorAndOutsidePlayModeNothingIsSent) {
    auto facade = Facade("not-a-key");
    facade->LogEvent("a");
    // Logging was not switched on for this facade, yet the refusal is logged all the same, so the
    // wait has a line to find.
    UntilAnswered(1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().rfind("Error DesktopAmplitudePlatformWrapper.OnSendEvent: IsSuccess? False, StatusCode: 400", 0),
              0u)
        << log.back();
    // The server is the same one as above, so the empty list at the end also shows that the event
    // with the bad key was not stored.
    answers->playMode = false;
    auto quiet = Facade("0123456789abcdef0123456789abcdef");
    quiet->LogEvent("b");
    // No answer is expected, so there is no line to wait for; a few frames give a request the
    // chance to start.
    Step(3);
    EXPECT_TRUE(Received()["product"].empty());
}

}  // namespace
