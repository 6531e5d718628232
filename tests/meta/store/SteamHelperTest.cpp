// The desktop store's utilities: currency symbols, inventory prices in
// hundredths and the backend's replies, read as their one record.
#include "meta/store/desktop/SteamHelper.h"
#include "meta/store/desktop/SteamInAppWrapper.h"

#include <gtest/gtest.h>

namespace {

using meta::SteamHelper;
using Reply = SteamHelper::BrainCloudSteamResponseInfo;

TEST(SteamHelperTest, SymbolsAndPricesOfTheStoresCurrencies) {
    EXPECT_EQ(SteamHelper::CurrencySymbol("EUR"), "€");
    // A code without a known symbol comes back unchanged, so a price can still be labelled with
    // it.
    EXPECT_EQ(SteamHelper::CurrencySymbol("XQZ"), "XQZ") << "a code no region uses";
    EXPECT_EQ(SteamHelper::CurrencySymbol(""), "");
    EXPECT_EQ(SteamHelper::CurrencyCulture("XQZ", "en-US"), "en-US");
    // The prices arrive as whole hundredths in text: "499" becomes 4.99 and "599" becomes 5.99.
    const SteamHelper::PriceData price("499", "599", "item_1", "USD");
    EXPECT_DOUBLE_EQ(price.Price, 4.99);
    EXPECT_DOUBLE_EQ(price.ReferencePrice, 5.99);
    // The whole text must be a number; reading up to the first bad character would accept "4x9" as
    // 4.
    EXPECT_THROW(SteamHelper::PriceData("4x9", "0", "item", "USD"), std::invalid_argument);
    EXPECT_FALSE(meta::SteamInAppWrapper::InitializedAndOverlayEnabled());
    EXPECT_EQ(meta::SteamInAppWrapper().LocalizePrice(4.99), "");
}

TEST(SteamHelperTest, RepliesAreReadByTheirFieldsAndBadOnesGiveFalse) {
    // With no fields at all the result code reads as -1, which keeps a missing code apart from 0,
    // the code for success.
    const Reply bare(nlohmann::json::object());
    EXPECT_EQ(bare.ResultCode(), -1);
    EXPECT_FALSE(bare.IsResultCodeOk());

    std::optional<Reply> reply;
    // The unrelated "$type" does not matter. The record is taken from "data", and its error code
    // from two levels further down.
    ASSERT_TRUE(Reply::TryParse(R"({"status": 200, "$type": "Anything.Else, Lib", "data": {
        "resultCode": 0, "processed": true, "transactionId": "t1",
        "productInventory": [{"ProductName": "gems", "PriceData": {"Price": 4.99, "SteamId": "7", "Currency": "USD"}}],
        "transactionSummary": {"params": {"orderid": "o9", "transid": "t9"}, "error": {"errorcode": 2}}}})",
                                reply));
    EXPECT_TRUE(reply->IsResultCodeOk() && reply->Processed());
    EXPECT_EQ(reply->TransactionId(), "t1");
    std::map<std::string, SteamHelper::PriceData> inventory;
    ASSERT_TRUE(reply->TryGetProductInventory(inventory));
    // Inside a reply the price is already a decimal number and is not divided by 100 again.
    EXPECT_DOUBLE_EQ(inventory.at("gems").Price, 4.99);
    SteamHelper::TransactionSummary summary;
    ASSERT_TRUE(reply->TryGetTransactionSummary(summary));
    EXPECT_EQ(summary.OrderId, "o9");
    EXPECT_EQ(summary.SteamErrorCode, 2);

    // The second "gems" makes the whole inventory fail instead of replacing the first.
    const Reply twice(nlohmann::json::parse(R"({"productInventory": [
        {"ProductName": "gems", "PriceData": {}}, {"ProductName": "gems", "PriceData": {}}]})"));
    EXPECT_FALSE(twice.TryGetProductInventory(inventory));
    // The map still held "gems" from the good reply, so this shows that a failed read clears it.
    EXPECT_TRUE(inventory.empty());
    EXPECT_FALSE(bare.TryGetProductInventory(inventory));
    EXPECT_FALSE(Reply::TryParse("not json", reply));
    // The optional held the earlier good reply; a failed parse must empty it so that no old answer
    // is read as the new one.
    EXPECT_FALSE(reply.has_value());
    EXPECT_FALSE(Reply::TryParse(R"({"status": 500})", reply));
}

}  // namespace
