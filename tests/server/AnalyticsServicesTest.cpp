// The local analytics services: the product-analytics API's key check, the
// attribution service (start first, text events, purchases validated against
// the store's signed receipts, the conversion data a test sets) spoken to by
// the attribution client, and the social network's app-event log.
#include "platform/attribution/LocalAttributionSdk.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>

namespace {

using test_support::BackendHttpClient;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

constexpr const char* kAttributionDevKey = "Lq7Tz2Vb9Xc4Nm6Rk8Wd3H";

server::BackendServerOptions WithAttributionCatalog(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "catalog.json")
        << Json{{"apps",
                 {{{"app", "org.example.game"},
                   {"products", {{{"storeId", "coins_1"}, {"usd", "0.99"}, {"title", "Coins"}}}}}}}}
               .dump();
    server::BackendServerOptions options;
    options.storeCatalog = folder / "catalog.json";
    return options;
}

class AnalyticsServicesTest : public ::testing::Test {
protected:
    Json Received() { return BackendHttpClient(server.Port()).Send("GET", "/test/analytics/received").Json(); }
    test_support::BackendReply Post(const std::string& path, const Json& body) {
        return BackendHttpClient(server.Port()).Send("POST", path, body.dump());
    }
    // A purchase of the local store: its signed receipt and signature.
    std::pair<std::string, std::string> SignedReceipt() {
        BackendHttpClient http(server.Port());
        const std::string account = http.Send("POST", "/store/account", Json{{"country", "US"}}.dump()).Json()["account"];
        const BackendHttpClient::Headers auth = {{"Authorization", "Bearer " + account}};
        http.Send("POST", "/store/init",
                  Json{{"app", "org.example.game"},
                       {"products", {{{"id", "coins_1"}, {"storeId", "coins_1"}, {"type", "Consumable"}}}}}
                      .dump(),
                  auth);
        const Json bought = http.Send("POST", "/store/purchase",
                                      Json{{"app", "org.example.game"}, {"storeId", "coins_1"}}.dump(), auth)
                                .Json();
        return {bought["purchase"]["json"], bought["purchase"]["signature"]};
    }

    test_support::TempDir folder;
    BackendServerFixture server{WithAttributionCatalog(folder.path())};
};

TEST_F(AnalyticsServicesTest, TheProductApiChecksItsKeyAndKeepsEachEventWithoutTheKey) {
    const Json event = {{"event_type", "level_won"}, {"device_id", "d"}, {"user_id", ""}};
    const struct {
        Json body;
        int status;
    } cases[] = {
        {{{"api_key", "0123456789abcdef0123456789abcdef"}, {"events", {event}}}, 200},
        {{{"api_key", "0123456789ABCDEF0123456789ABCDEF"}, {"events", {event}}}, 400},
        {{{"api_key", "short"}, {"events", {event}}}, 400},
        {{{"api_key", "0123456789abcdef0123456789abcdef"}, {"events", Json::array()}}, 400},
        {{{"api_key", "0123456789abcdef0123456789abcdef"}, {"events", {{{"event_type", "x"}}}}}, 400},
    };
    for (const auto& c : cases) EXPECT_EQ(Post("/analytics/2/httpapi", c.body).status, c.status) << c.body.dump();
    const Json product = Received()["product"];
    ASSERT_EQ(product.size(), 1u);
    EXPECT_EQ(product[0]["event_type"], "level_won");
    EXPECT_EQ(Received().dump().find("0123456789abcdef"), std::string::npos);
}

TEST_F(AnalyticsServicesTest, TheAttributionClientStartsSendsValidatesAndGetsTheConversionData) {
    ASSERT_EQ(server.TestCall("/test/analytics/conversion", {{"data", {{"af_status", "Non-organic"}, {"campaign", "c1"}}}})
                  .status,
              200);
    struct Listener final : platform::attribution::IConversionDataListener, platform::attribution::IValidateReceiptListener {
        void onConversionDataSuccess(const std::string& data) override { Add("conversion " + data); }
        void onConversionDataFail(const std::string& error) override { Add("conversion failed " + error); }
        void onAppOpenAttribution(const std::string&) override {}
        void onAppOpenAttributionFailure(const std::string&) override {}
        void didFinishValidateReceipt(const std::string& result) override { Add("validated " + result); }
        void didFinishValidateReceiptWithError(const std::string&) override { Add("refused"); }
        void Add(std::string line) {
            std::lock_guard lock(mutex);
            lines.push_back(std::move(line));
        }
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    auto listener = std::make_shared<Listener>();
    platform::attribution::LocalAttributionSdk sdk(server.BaseUrl(), "device-7");
    sdk.sendEvent("ignored", {});
    sdk.initSDK(kAttributionDevKey, "org.example.game", listener);
    sdk.startSDK();
    sdk.sendEvent("af_level_achieved", {{"af_level", "5"}});
    const auto [receipt, signature] = SignedReceipt();
    sdk.validateAndSendInAppPurchase("", signature, receipt, "0.99", "USD", {{"revenue_local ", "0.5"}}, listener);
    sdk.validateAndSendInAppPurchase("", signature, receipt + " ", "0.99", "USD", {}, listener);
    sdk.setAdditionalData({{"gp_referrer", "utm_source=x"}});
    sdk.setSharingFilterForAllPartners();
    sdk.WaitIdle();

    ASSERT_EQ(listener->lines.size(), 3u);
    EXPECT_EQ(Json::parse(listener->lines[0].substr(11))["campaign"], "c1");
    EXPECT_EQ(listener->lines[1].rfind("validated ", 0), 0u);
    EXPECT_EQ(listener->lines[2], "refused") << "a forged receipt is not validated";
    const Json attribution = Received()["attribution"];
    std::vector<std::string> kinds;
    for (const auto& record : attribution) kinds.push_back(record["kind"]);
    EXPECT_EQ(kinds, (std::vector<std::string>{"start", "event", "purchase", "purchase", "additional_data",
                                               "sharing_filter"}));
    EXPECT_EQ(attribution[1]["event_values"]["af_level"], "5");
    EXPECT_EQ(attribution[2]["validated"], true);
    EXPECT_EQ(attribution.dump().find(kAttributionDevKey), std::string::npos) << "the key is never listed";
    EXPECT_EQ(attribution.dump().find(signature), std::string::npos) << "nor a signature";
}

TEST_F(AnalyticsServicesTest, AttributionCallsNeedAWellFormedKeyThatStarted) {
    const Json body = {{"dev_key", kAttributionDevKey}, {"app_id", "a"}, {"device_id", "d"}, {"event_name", "e"}};
    EXPECT_EQ(Post("/attribution/events", body).status, 401) << "not started";
    Json badKey = body;
    badKey["dev_key"] = "short";
    EXPECT_EQ(Post("/attribution/start", badKey).status, 401);
    EXPECT_EQ(Post("/attribution/start", body).status, 200);
    Json numbers = body;
    numbers["event_values"] = {{"n", 1}};
    EXPECT_EQ(Post("/attribution/events", numbers).status, 400) << "values are texts";
    EXPECT_EQ(Post("/attribution/events", body).status, 200);
}

TEST_F(AnalyticsServicesTest, TheAppEventLogKeepsNameValueAndParameters) {
    EXPECT_EQ(Post("/social/network/app_events", {{"event_name", "level_15_won"}, {"value_to_sum", nullptr}}).status, 200);
    EXPECT_EQ(Post("/social/network/app_events", {{"event_name", "x"}, {"parameters", 3}}).status, 400);
    EXPECT_EQ(Post("/social/network/app_events", {{"parameters", Json::object()}}).status, 400);
    const Json social = Received()["social"];
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0]["event_name"], "level_15_won");
    EXPECT_TRUE(social[0]["parameters"].is_null());
    EXPECT_EQ(server.TestCall("/test/analytics/reset", Json::object()).status, 200);
    EXPECT_TRUE(Received()["social"].empty());
}

}  // namespace
