#pragma once
// The simulated app store under "/store/" (server/README.md, "App store"):
// store accounts (a bearer token, stored as a digest), the consumables a
// game registers for its app with their prices in the buyer's currency,
// purchases run to the outcome a test-only call sets, signed receipts,
// delivery of every purchase not yet consumed (at each start, and on a
// restore), and consumption. The hosted backend's receipt check
// ("appstore/verify_purchase", RegisterAppStoreCheck) reads the same
// purchases. State other than the database (the catalog, the outcome, the
// outage switch) is guarded by the database lock, like everything else.

#include "server/http/HttpMessage.h"
#include "server/store/ReceiptSigner.h"
#include "server/store/StoreCatalog.h"

#include <cstdint>
#include <string>

namespace server {

struct BackendContext;
class BackendApi;
class RateLimiter;

namespace store {

// How the next purchases end; "success" unless a test says otherwise.
enum class PurchaseOutcome { Success, Cancel, Declined, Pending, Unavailable, Duplicate };

class AppStore {
public:
    AppStore(BackendContext& ctx, RateLimiter& limiter, StoreCatalog catalog, const std::filesystem::path& keyFile);

    HttpResponse Handle(const HttpRequest& request);
    // "/test/store/..." (test mode only).
    HttpResponse HandleTest(const HttpRequest& request);

    // What the backend's check learnt of a receipt.
    struct CheckedReceipt {
        std::string orderId;
        std::string storeId;
        std::int64_t priceMicros = 0;
        std::string currency;
        std::int64_t checks = 0;
    };
    // Checks a receipt for the signed-in player: the signature, the app and
    // product in the catalog, a completed purchase not consumed, and a
    // transaction no other player has sent. The caller holds the database
    // lock inside a transaction; refusals throw ApiError.
    CheckedReceipt Check(const std::string& store, const std::string& receipt, const std::string& signature,
                         const std::string& profileId);

    // Whether the store's key signed these receipt bytes (no lock needed:
    // the key never changes while the store lives).
    bool IsSignedReceipt(const std::string& receipt, const std::string& signature) const;

private:
    std::string Account(const HttpRequest& request);
    nlohmann::json CreateAccount(const nlohmann::json& body);
    nlohmann::json Init(const std::string& account, const nlohmann::json& body);
    nlohmann::json Purchase(const std::string& account, const nlohmann::json& body);
    nlohmann::json Unconsumed(const std::string& account);
    nlohmann::json Consume(const std::string& account, const nlohmann::json& body);
    void Complete(const std::string& orderId);
    nlohmann::json TestCall(const HttpRequest& request, const nlohmann::json& body);

    BackendContext& _ctx;
    RateLimiter& _limiter;
    StoreCatalog _catalog;
    ReceiptSigner _signer;
    PurchaseOutcome _outcome = PurchaseOutcome::Success;
    bool _available = true;
};

// Adds "appstore/verify_purchase" to the backend.
void RegisterAppStoreCheck(BackendApi& api, AppStore& store);

}  // namespace store
}  // namespace server
