// The simulated app store and the backend's receipt check: prices per
// country, every purchase outcome, signed receipts that only the buyer's
// player may have checked, delivery of what is not consumed yet (also after
// a restart) and the accounts that keep buyers apart.
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using test_support::BackendPlayer;
using test_support::BackendReply;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

// The nlohmann initializer reads a brace list of string-led pairs as an object and other lists as
// an array, so the extra layer of braces around the app and around the products makes both of them
// arrays. Dropping a layer changes the JSON without a compile error. Prices are given in dollars
// only, as strings; what other countries pay is spelled out in the table of the pricing test.
const Json kCatalog = {{"apps",
                        {{{"app", "org.example.game"},
                          {"products",
                           {{{"storeId", "coins_1"}, {"usd", "0.99"}, {"title", "Coins"}},
                            {{"storeId", "bundle_2"}, {"usd", "4.99"}, {"title", "Bundle"}},
                            {{"storeId", "lv_sale_5"}, {"usd", "19.99"}, {"title", "Sale"}}}}}}}};

// The options carry the path of the catalog and not its content, so the file is written before the
// options are returned and a server can be built from them.
server::BackendServerOptions WithCatalog(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before its path is handed out.
    std::ofstream(folder / "catalog.json") << kCatalog.dump();
    server::BackendServerOptions options;
    options.storeCatalog = folder / "catalog.json";
    return options;
}

// A device's store client: its account and the calls it makes.
class StoreDevice {
public:
    // The account is still empty while this first call runs, so Send leaves the Authorization
    // header out. The reply's account then identifies the device in its later calls, and a test
    // can overwrite it to act as another buyer.
    explicit StoreDevice(BackendServerFixture& server, const std::string& country = "US") : _http(server.Port()) {
        account = Send("POST", "/store/account", {{"country", country}}).Json()["account"];
    }
    // A GET goes out with an empty body; other methods send the JSON, which is "{}" when the
    // caller gives none.
    BackendReply Send(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        BackendHttpHeaders headers;
        if (!account.empty()) headers.push_back({"Authorization", "Bearer " + account});
        return _http.Send(method, path, method == "GET" ? std::string() : body.dump(), headers);
    }
    // Each store id is also used as the product's own id. Without a country the key is left out of
    // the body, and the price then follows the country the account was made with: a device made
    // with "DE" is charged in EUR in the receipt test.
    Json Init(const Json& storeIds, const std::string& country = {}) {
        Json products = Json::array();
        for (const auto& id : storeIds) products.push_back({{"id", id}, {"storeId", id}, {"type", "Consumable"}});
        Json body{{"app", "org.example.game"}, {"products", products}};
        if (!country.empty()) body["country"] = country;
        return Send("POST", "/store/init", body).Json();
    }
    // Returns the body and drops the HTTP status, as a purchase that fails still answers with a
    // state and a reason for the test to read.
    Json Buy(const std::string& storeId) {
        return Send("POST", "/store/purchase", {{"app", "org.example.game"}, {"storeId", storeId}}).Json();
    }
    Json Unconsumed() { return Send("GET", "/store/purchases").Json()["purchases"]; }

    std::string account;

private:
    using BackendHttpHeaders = test_support::BackendHttpClient::Headers;
    test_support::BackendHttpClient _http;
};

// One server serves the whole suite, so its outcome and availability settings carry over from test
// to test. Buyers are kept apart by giving each test its own devices and a newly signed-in player.
class AppStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder comes first because the server's options point at the catalog inside it; the
        // tear-down runs the other way round, so the folder outlives the server.
        folder = new test_support::TempDir();
        server = new BackendServerFixture(WithCatalog(folder->path()));
    }
    static void TearDownTestSuite() {
        delete server;
        delete folder;
        server = nullptr;
        folder = nullptr;
    }
    void SetUp() override {
        // The outcome is a setting of the shared server. A test that stops early after choosing
        // "pending" would otherwise leave it for the next one.
        Outcome("success");
        player.SignInAnonymous();
    }
    void Outcome(const std::string& outcome) {
        // An ASSERT in a helper returns from the helper only: the failure is recorded, but the
        // calling test runs on.
        ASSERT_EQ(server->TestCall("/test/store/outcome", {{"outcome", outcome}}).status, 200);
    }
    // The receipt is passed on as the very string the store returned, since the signature belongs
    // to that text. Raw hands back the reply whether it is a success or a refusal, so callers can
    // look at the status, the data or the code.
    BackendReply Check(BackendPlayer& who, const Json& purchase) {
        return who.Raw("appstore/verify_purchase",
                       {{"store", "GooglePlay"}, {"receipt", purchase["json"]}, {"signature", purchase["signature"]}});
    }
    // A reply without a reason_code reads as 0, so an accepted receipt can't be mistaken for one
    // of the expected refusals.
    static int Code(const BackendReply& reply) { return reply.Json().value("reason_code", 0); }

    static test_support::TempDir* folder;
    static BackendServerFixture* server;
    // GoogleTest runs SetUpTestSuite before it constructs the first fixture object, so the pointer
    // is set by the time this initializer dereferences it.
    BackendPlayer player{*server};
};

test_support::TempDir* AppStoreTest::folder = nullptr;
BackendServerFixture* AppStoreTest::server = nullptr;

TEST_F(AppStoreTest, RegisteredProductsArePricedInTheBuyersCurrency) {
    // The amount is a plain number with a point, while the text follows the country: "4.99"
    // becomes "4,99 €" for DE, and 26600 becomes "₩26,600" for KR. The "de" row shows that case
    // doesn't matter, and "ZZ" that an unlisted country falls back to dollars.
    const struct {
        const char* country;
        const char* storeId;
        const char* amount;
        const char* currency;
        const char* text;
    } cases[] = {
        {"US", "bundle_2", "4.99", "USD", "$4.99"},  {"DE", "bundle_2", "4.99", "EUR", "4,99 €"},
        {"de", "coins_1", "0.99", "EUR", "0,99 €"},  {"GB", "lv_sale_5", "15.99", "GBP", "£15.99"},
        {"RU", "bundle_2", "459", "RUB", "459 ₽"},   {"JP", "coins_1", "150", "JPY", "¥150"},
        {"KR", "lv_sale_5", "26600", "KRW", "₩26,600"}, {"ZZ", "coins_1", "0.99", "USD", "$0.99"},
    };
    for (const auto& c : cases) {
        // The account is made for "US" in every row, so a price in another currency can only come
        // from the country sent with Init.
        StoreDevice device(*server, "US");
        const Json products = device.Init(Json::array({c.storeId}), c.country)["products"];
        ASSERT_EQ(products.size(), 1u) << c.country;
        EXPECT_TRUE(products[0]["available"].get<bool>());
        EXPECT_EQ(products[0]["price"], c.amount) << c.country << " " << c.storeId;
        EXPECT_EQ(products[0]["currency"], c.currency) << c.country;
        EXPECT_EQ(products[0]["priceString"], c.text) << c.country;
    }
    StoreDevice device(*server);
    // An unknown product is still listed, marked as not available, and buying it fails with a
    // reason. An unknown app, in contrast, has its whole call refused with 404.
    const Json unknown = device.Init(Json::array({"not_sold"}))["products"];
    EXPECT_FALSE(unknown[0]["available"].get<bool>());
    EXPECT_EQ(device.Buy("not_sold")["reason"], "ProductUnavailable");
    const BackendReply otherApp = device.Send("POST", "/store/init", {{"app", "org.other"}, {"products", Json::array()}});
    EXPECT_EQ(otherApp.status, 404);
    EXPECT_EQ(otherApp.Json()["error"], "AppNotKnown");
}

TEST_F(AppStoreTest, EachOutcomeEndsAPurchaseAsATestSetIt) {
    const struct {
        const char* outcome;
        const char* state;
        const char* reason;
    } cases[] = {
        {"cancel", "failed", "UserCancelled"},           {"declined", "failed", "PaymentDeclined"},
        {"unavailable", "failed", "ProductUnavailable"}, {"duplicate", "failed", "DuplicateTransaction"},
        {"pending", "pending", ""},                      {"success", "completed", ""},
    };
    for (const auto& c : cases) {
        StoreDevice device(*server);
        device.Init(Json::array({"coins_1"}));
        // Set after Init and just before Buy, so that the outcome under test is the one in force
        // for the purchase.
        Outcome(c.outcome);
        const Json reply = device.Buy("coins_1");
        EXPECT_EQ(reply["state"], c.state) << c.outcome;
        // The pending and completed rows have an empty reason, whose first character is the
        // terminating zero, so no reason is compared for them.
        if (*c.reason) EXPECT_EQ(reply["reason"], c.reason) << c.outcome;
        // Only a completed purchase is waiting for delivery; failed and pending ones leave the
        // list empty. The std::string makes this a comparison of text, where two char pointers
        // would compare addresses.
        EXPECT_EQ(device.Unconsumed().size(), std::string(c.state) == "completed" ? 1u : 0u) << c.outcome;
    }
}

TEST_F(AppStoreTest, APendingPurchaseBlocksItsProductUntilCompletedThenIsDelivered) {
    StoreDevice device(*server);
    device.Init(Json::array({"coins_1", "bundle_2"}));
    Outcome("pending");
    const std::string orderId = device.Buy("coins_1")["orderId"];
    // The new outcome applies to later purchases only. The first order stays pending, which is why
    // coins_1 is still blocked while bundle_2 goes through at once.
    Outcome("success");
    EXPECT_EQ(device.Buy("coins_1")["reason"], "ExistingPurchasePending");
    EXPECT_EQ(device.Buy("bundle_2")["state"], "completed");
    // The reply counts the orders it completed: 1 for the single order named here.
    ASSERT_EQ(server->TestCall("/test/store/complete", {{"orderId", orderId}}).Json()["completed"], 1);
    const Json delivered = device.Unconsumed();
    ASSERT_EQ(delivered.size(), 2u);
    // coins_1 was ordered first but completed last, and it still leads the list, so the index
    // relies on the order of purchase and not of completion.
    EXPECT_EQ(delivered[0]["storeId"], "coins_1");
    EXPECT_EQ(delivered[0]["orderId"], orderId);
    // The receipt is a string that itself holds JSON, so it needs a second parse before its fields
    // can be read.
    EXPECT_EQ(Json::parse(delivered[0]["json"].get<std::string>())["priceCurrencyCode"], "USD");
    EXPECT_EQ(Check(player, delivered[0]).status, 200);
}

TEST_F(AppStoreTest, AReceiptIsGrantedToOnePlayerAndNeverAfterItWasConsumed) {
    StoreDevice device(*server, "DE");
    device.Init(Json::array({"bundle_2"}));
    const Json purchase = device.Buy("bundle_2")["purchase"];

    const Json first = Check(player, purchase).Json()["data"];
    EXPECT_TRUE(first["verified"].get<bool>());
    EXPECT_EQ(first["productId"], "bundle_2");
    EXPECT_EQ(first["transactionId"], purchase["orderId"]);
    // Micros are millionths of the currency unit: 4.99 * 1,000,000 = 4,990,000.
    EXPECT_EQ(first["priceAmountMicros"], 4990000);
    EXPECT_EQ(first["currency"], "EUR");
    // The same player again, the purchase still not consumed: an answer lost on the way.
    EXPECT_EQ(Check(player, purchase).Json()["data"]["checks"], 2);

    BackendPlayer other(*server);
    other.SignInAnonymous();
    // The first successful check tied the receipt to its player, so the same genuine text and
    // signature are refused for anyone else.
    EXPECT_EQ(Code(Check(other, purchase)), 40332) << "another player sends the same receipt";

    // Consuming closes the receipt even for the player it was granted to. That is why the repeated
    // check above has to come before this call.
    EXPECT_EQ(device.Send("POST", "/store/consume", {{"orderId", purchase["orderId"]}}).status, 200);
    EXPECT_EQ(Code(Check(player, purchase)), 40332) << "consumed: granted before";
    EXPECT_TRUE(device.Unconsumed().empty());
}

TEST_F(AppStoreTest, ForgedReceiptsAreRefused) {
    StoreDevice device(*server);
    device.Init(Json::array({"coins_1", "lv_sale_5"}));
    const Json purchase = device.Buy("coins_1")["purchase"];
    // The cheap product is swapped for the expensive one inside the signed text while the
    // signature stays as it was, so the two no longer belong together.
    Json data = Json::parse(purchase["json"].get<std::string>());
    data["productId"] = "lv_sale_5";
    Json changedProduct = purchase;
    changedProduct["json"] = data.dump();
    Json otherSignature = purchase;
    // This signature is genuine, made by the same store for the same account, but for another
    // receipt. It shows that the signature is checked against this text and not merely for its
    // origin.
    otherSignature["signature"] = device.Buy("lv_sale_5")["purchase"]["signature"];
    Json noBase64 = purchase;
    // Text that can't be decoded gets the same code as a signature that doesn't match, and no
    // server error.
    noBase64["signature"] = "not base64!";

    EXPECT_EQ(Code(Check(player, changedProduct)), 40330);
    EXPECT_EQ(Code(Check(player, otherSignature)), 40330);
    EXPECT_EQ(Code(Check(player, noBase64)), 40330);
    BackendReply otherStore = player.Raw("appstore/verify_purchase", {{"store", "AppleAppStore"},
                                                                      {"receipt", purchase["json"]},
                                                                      {"signature", purchase["signature"]}});
    // The receipt and signature are the genuine ones here; the store's name alone gets the request
    // refused, with a code of its own.
    EXPECT_EQ(Code(otherStore), 40001);
    // Runs last on purpose: the failed attempts must not have used up the receipt or tied it to
    // anyone.
    EXPECT_EQ(Check(player, purchase).status, 200) << "the genuine receipt still passes";
}

TEST_F(AppStoreTest, OnlyItsAccountSeesAndConsumesAPurchase) {
    StoreDevice buyer(*server);
    StoreDevice other(*server);
    buyer.Init(Json::array({"coins_1"}));
    const Json purchase = buyer.Buy("coins_1")["purchase"];
    EXPECT_TRUE(other.Unconsumed().empty());
    // To another account the order doesn't exist: it gets 404, and the last check of this test
    // shows that the purchase is still there for its buyer.
    EXPECT_EQ(other.Send("POST", "/store/consume", {{"orderId", purchase["orderId"]}}).status, 404);
    StoreDevice nobody(*server);
    // The constructor registered a real account; overwriting it sends a bearer value the store
    // never gave out, which is answered with 401.
    nobody.account = "0000";
    EXPECT_EQ(nobody.Send("GET", "/store/purchases").status, 401);
    EXPECT_EQ(buyer.Unconsumed().size(), 1u);
}

TEST_F(AppStoreTest, AnOutageRefusesEveryCallOfTheStore) {
    // The device has to exist before the outage begins, because its constructor calls the store
    // for an account.
    StoreDevice device(*server);
    ASSERT_EQ(server->TestCall("/test/store/available", {{"available", false}}).status, 200);
    const BackendReply refused = device.Send("POST", "/store/init",
                                             {{"app", "org.example.game"}, {"products", Json::array()}});
    // Availability belongs to the shared server, so it is switched back on before the saved reply
    // is judged. A failing expectation then can't leave the store closed for the other tests.
    ASSERT_EQ(server->TestCall("/test/store/available", {{"available", true}}).status, 200);
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.Json()["error"], "PurchasingUnavailable");
}

// A restart of the server keeps the signing key and what is not consumed.
TEST(AppStoreRestartTest, UnconsumedPurchasesAndTheirReceiptsSurviveARestart) {
    test_support::TempDir folder;
    // This test has a server of its own, as a restart would disturb the one the suite shares. The
    // folder is declared first and therefore destroyed last.
    BackendServerFixture server(WithCatalog(folder.path()));
    StoreDevice device(server);
    device.Init(Json::array({"coins_1"}));
    const Json purchase = device.Buy("coins_1")["purchase"];
    server.Restart();
    // The player signs in only after the restart, so the receipt's first check is made by the new
    // run of the server against a signature from the old one.
    BackendPlayer player(server);
    player.SignInAnonymous();
    StoreDevice again(server);
    // The constructor has just registered a fresh account, which owns nothing. Putting the old one
    // in its place is what makes the earlier purchase visible.
    again.account = device.account;
    const Json delivered = again.Unconsumed();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]["orderId"], purchase["orderId"]);
    EXPECT_EQ(player.Raw("appstore/verify_purchase", {{"store", "GooglePlay"},
                                                      {"receipt", delivered[0]["json"]},
                                                      {"signature", delivered[0]["signature"]}})
                  .status,
              200);
}

}  // namespace
