/*
 * Asks the backend to check one purchase and turns whatever comes back into a single verified or
 * refused answer. The store, receipt and signature go out as one JSON body; a reply that confirms
 * the purchase fills a ReceiptCheck, and an error reply is sorted by its reason code. Without a
 * signed-in client nothing is sent and the purchase is refused as Unreachable.
 */
#include "meta/store/purchases/BackendReceiptValidator.h"

#include "online/backend/BrainCloudInitializer.h"
#include "platform/engine/host/Host.h"

#include <nlohmann/json.hpp>

namespace meta {

namespace {

// These four are compared with the reason code of an error reply, not with its status. 40332
// becomes Used, the other three become Forged, and a code not listed here ends as Unreachable.
constexpr int kSignatureRefused = 40330;
constexpr int kProductNotSold = 40331;
constexpr int kTransactionUsed = 40332;
constexpr int kBadRequest = 40001;

}  // namespace

void BackendReceiptValidator::Check(const BuyResultArgs& purchase, Verified verified, Refused refused) {
    using Kind = ReceiptCheckException::Kind;
    online::BackendClient* client = online::BrainCloudInitializer::Wrapper.Get();
    if (!client || !client->IsAuthenticated()) {
        // Answered later, as every check is.
        if (auto* host = platform::engine::Host::TryCurrent()) {
            host->Dispatcher().Enqueue([refused] { refused(Kind::Unreachable, "the backend is not signed in"); });
        } else {
            // With no current host there is no dispatcher to queue on, so here the refusal runs
            // before Check returns.
            refused(Kind::Unreachable, "the backend is not signed in");
        }
        return;
    }
    const nlohmann::json body{{"store", purchase.Store}, {"receipt", purchase.Receipt}, {"signature", purchase.Signature}};
    client->Call(
        "appstore/verify_purchase", body.dump(),
        [verified, refused](const std::string& reply) {
            // The false turns off parse exceptions: text that is not JSON gives a discarded value,
            // which is no object, so data stays null and the refusal below answers.
            const auto json = nlohmann::json::parse(reply, nullptr, false);
            const auto data = json.is_object() && json.contains("data") ? json["data"] : nlohmann::json();
            if (!data.is_object() || !data.value("verified", false) || !data.contains("productId") ||
                !data["productId"].is_string()) {
                refused(Kind::Unreachable, "the check's answer did not read");
                return;
            }
            ReceiptCheck check;
            check.ProductStoreId = data["productId"].get<std::string>();
            check.TransactionId = data.value("transactionId", std::string());
            // The type of the default decides the type value() returns; a plain 0 would read the
            // price as int and lose amounts above 2147483647.
            check.PriceMicros = data.value("priceAmountMicros", std::int64_t{0});
            check.Currency = data.value("currency", std::string());
            verified(check);
        },
        [refused](std::int32_t status, std::int32_t reasonCode, const std::string&) {
            const std::string why = "the backend refused the receipt (" + std::to_string(status) + ", " +
                                    std::to_string(reasonCode) + ")";
            if (reasonCode == kTransactionUsed) refused(Kind::Used, why);
            else if (reasonCode == kSignatureRefused || reasonCode == kProductNotSold || reasonCode == kBadRequest)
                refused(Kind::Forged, why);
            else refused(Kind::Unreachable, why);
        });
}

}  // namespace meta
