/*
 * Runs a small app store: it opens accounts, quotes prices, records purchases and signs their
 * receipts, and it checks those receipts when a profile presents one. A purchase row moves from
 * pending to completed to consumed; Complete is the step that signs it. Handle serves the store
 * calls and HandleTest the calls that steer the store, each under the database lock and in one
 * transaction. The catalog, the availability flag and the chosen outcome are members that both
 * share, so that lock guards them too, but a rollback does not restore them.
 */
#include "server/store/AppStore.h"

#include "server/auth/Crypto.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendContext.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/storage/Database.h"
#include "server/util/RateLimiter.h"
#include "server/util/ServerClock.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace server::store {

using Json = nlohmann::json;

namespace {

constexpr std::string_view kStoreName = "GooglePlay";
constexpr std::size_t kMaxProducts = 256;
// Counted in bytes, and tested before the signature so that an oversized receipt costs no
// verification.
constexpr std::size_t kReceiptLength = 8192;

// A refusal of the store: the HTTP status and the reason the client maps.
struct StoreRefusal {
    // It has no base class, so a handler for std::exception would not catch it. Handle catches it
    // by its own type, and the methods that throw it are called from there.
    int status;
    std::string reason;
    std::string message;
};

HttpResponse Reply(const Json& data) {
    // The replace handler turns invalid UTF-8 into the replacement character, where the default
    // dump would throw.
    return HttpResponse::Json(200, data.dump(-1, ' ', false, Json::error_handler_t::replace));
}

HttpResponse Refuse(int status, const std::string& reason, const std::string& message) {
    return HttpResponse::Json(status, Json{{"error", reason}, {"message", message}}.dump());
}

constexpr std::array<std::pair<std::string_view, PurchaseOutcome>, 6> kOutcomes = {{
    {"success", PurchaseOutcome::Success},
    {"cancel", PurchaseOutcome::Cancel},
    {"declined", PurchaseOutcome::Declined},
    {"pending", PurchaseOutcome::Pending},
    {"unavailable", PurchaseOutcome::Unavailable},
    {"duplicate", PurchaseOutcome::Duplicate},
}};

// Purchase asks this after Success and Pending have been ruled out, so the default branch is a
// fallback.
std::string_view FailureReason(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Cancel: return "UserCancelled";
        case PurchaseOutcome::Declined: return "PaymentDeclined";
        case PurchaseOutcome::Unavailable: return "ProductUnavailable";
        case PurchaseOutcome::Duplicate: return "DuplicateTransaction";
        default: return "Unknown";
    }
}

// "GPA.1234-5678-9012-34567"
std::string NewOrderId() {
    // The loop reads digits[0] to digits[16], so the token's text must have at least 17
    // characters.
    const std::string digits = crypto::RandomToken(10);
    std::string id = "GPA.";
    for (std::size_t i = 0; i < 17; ++i) {
        // A dash goes in before digits 4, 8 and 12, which gives groups of 4, 4, 4 and 5.
        if (i == 4 || i == 8 || i == 12) id.push_back('-');
        // Whatever character the token holds is folded to a decimal digit by its code: 'a' is 97
        // and becomes '7', '0' is 48 and becomes '8'.
        id.push_back(static_cast<char>('0' + (static_cast<unsigned char>(digits[i]) % 10)));
    }
    return id;
}

// Relies on the query selecting order_id, store_id, receipt and signature in that order, with a
// row ready. The receipt goes out as a string and not as nested JSON, so the client gets exactly
// the bytes that were signed.
Json PurchaseJson(Statement& row) {
    return Json{{"orderId", row.Text(0)}, {"storeId", row.Text(1)}, {"json", row.Text(2)}, {"signature", row.Text(3)}};
}

}  // namespace

AppStore::AppStore(BackendContext& ctx, RateLimiter& limiter, StoreCatalog catalog,
                   const std::filesystem::path& keyFile)
    : _ctx(ctx), _limiter(limiter), _catalog(std::move(catalog)), _signer(keyFile) {}

// Finds the account by the hash of its bearer token, as the token itself is not stored. An empty
// result stands for a missing header, another scheme or an unknown token alike.
std::string AppStore::Account(const HttpRequest& request) {
    auto header = request.Header("authorization");
    const std::string_view prefix = "Bearer ";
    if (!header || !std::string_view(*header).starts_with(prefix)) return {};
    Statement row = _ctx.db.Prepare("SELECT id FROM store_accounts WHERE token_hash = ?");
    row.Bind(crypto::Sha256Hex(header->substr(prefix.size())));
    return row.Step() ? row.Text(0) : std::string();
}

HttpResponse AppStore::Handle(const HttpRequest& request) {
    Json body = Json::object();
    if (!request.body.empty()) {
        body = Json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) return Refuse(400, "BadRequest", "the body must be a JSON object");
    }
    // Taken after parsing, so a large body does not hold up other requests, and before the
    // limiter, which is shared state. It is declared outside the try block and so is still held
    // when the transaction ends, by commit or by rollback.
    auto lock = _ctx.db.Lock();
    if (!_limiter.Allow("store:" + request.remote)) return Refuse(429, "TooManyRequests", "too many requests");
    try {
        Database::Transaction transaction(_ctx.db);
        Json reply;
        const std::string& path = request.path;
        // Creating an account comes before the account and availability checks, so it works
        // without a token and while the store is set unavailable.
        if (path == "/store/account" && request.method == "POST") {
            reply = CreateAccount(body);
        } else {
            const std::string account = Account(request);
            // The refusals in this branch return without Commit; nothing has been written by then.
            // Errors thrown by the calls below leave the block too, which undoes their partial
            // writes.
            if (account.empty()) return Refuse(401, "NoAccount", "no store account: create one first");
            if (!_available) return Refuse(503, "PurchasingUnavailable", "the store is not reachable");
            if (path == "/store/init" && request.method == "POST") reply = Init(account, body);
            else if (path == "/store/purchase" && request.method == "POST") reply = Purchase(account, body);
            else if (path == "/store/purchases" && request.method == "GET") reply = Unconsumed(account);
            else if (path == "/store/restore" && request.method == "POST") reply = Unconsumed(account);
            else if (path == "/store/consume" && request.method == "POST") reply = Consume(account, body);
            else return Refuse(404, "NotFound", "no such store call");
        }
        transaction.Commit();
        return Reply(reply);
    } catch (const ApiError& error) {
        return Refuse(error.HttpStatus, "BadRequest", error.what());
    } catch (const StoreRefusal& refusal) {
        return Refuse(refusal.status, refusal.reason, refusal.message);
    }
}

Json AppStore::CreateAccount(const Json& body) {
    const std::string token = crypto::RandomToken();
    const std::string id = profiles::NewId();
    std::string country = fields::OptionalText(body, "country", 2);
    if (country.empty()) country = "US";
    _ctx.db.Prepare("INSERT INTO store_accounts (id, token_hash, country, created_at) VALUES (?, ?, ?, ?)")
        .Bind(id, crypto::Sha256Hex(token), country, _ctx.clock.NowMs())
        .Run();
    // The one time the plain token is given out. The table keeps its hash, so a lost token cannot
    // be read back.
    return Json{{"account", token}};
}

Json AppStore::Init(const std::string& account, const Json& body) {
    const std::string appId = fields::Text(body, "app");
    const CatalogApp* app = _catalog.App(appId);
    if (!app) throw StoreRefusal{404, "AppNotKnown", "the store knows no app " + appId};
    const std::string country = fields::OptionalText(body, "country", 2);
    if (!country.empty()) {
        _ctx.db.Prepare("UPDATE store_accounts SET country = ? WHERE id = ?").Bind(country, account).Run();
    }
    // Read back after the update, so a request without a country is priced by the one stored
    // earlier.
    Statement countryRow = _ctx.db.Prepare("SELECT country FROM store_accounts WHERE id = ?");
    countryRow.Bind(account);
    const std::string buyerCountry = countryRow.Step() ? countryRow.Text(0) : std::string("US");

    const Json& products = fields::Array(body, "products", kMaxProducts);
    // The new list replaces the old one for this app, so a product left out can no longer be
    // bought. If a later entry is malformed, the exception rolls this delete back and the earlier
    // registrations stay.
    _ctx.db.Prepare("DELETE FROM store_registrations WHERE account_id = ? AND app = ?").Bind(account, appId).Run();
    Json answered = Json::array();
    for (const Json& product : products) {
        if (!product.is_object()) throw ApiError(400, 40001, "every product must be an object");
        const std::string id = fields::Text(product, "id");
        const std::string storeId = fields::Text(product, "storeId");
        const std::string kind = fields::Text(product, "type");
        // A storeId sent twice would break the primary key; OR REPLACE keeps the last one.
        // Products missing from the catalog are registered as well and answered with available set
        // to false.
        _ctx.db.Prepare("INSERT OR REPLACE INTO store_registrations (account_id, app, store_id, product_id, kind) "
                        "VALUES (?, ?, ?, ?, ?)")
            .Bind(account, appId, storeId, id, kind)
            .Run();
        const CatalogProduct* listed = app->Find(storeId);
        Json entry{{"id", id}, {"storeId", storeId}, {"available", listed != nullptr}};
        if (listed) {
            const LocalPrice price = PriceIn(listed->usdMicros, buyerCountry);
            entry["priceMicros"] = price.micros;
            entry["price"] = price.amount;
            entry["currency"] = price.currency;
            entry["priceString"] = price.text;
            entry["title"] = listed->title;
        }
        answered.push_back(std::move(entry));
    }
    return Json{{"products", std::move(answered)}};
}

// Failures of the purchase itself come back as a normal reply with state "failed" and a reason; an
// unknown app is thrown as a refusal. A row is written just for the Success and Pending outcomes.
Json AppStore::Purchase(const std::string& account, const Json& body) {
    const std::string appId = fields::Text(body, "app");
    const std::string storeId = fields::Text(body, "storeId");
    const CatalogApp* app = _catalog.App(appId);
    if (!app) throw StoreRefusal{404, "AppNotKnown", "the store knows no app " + appId};
    Statement registered =
        _ctx.db.Prepare("SELECT 1 FROM store_registrations WHERE account_id = ? AND app = ? AND store_id = ?");
    registered.Bind(account, appId, storeId);
    const CatalogProduct* listed = app->Find(storeId);
    // The product must be both registered by Init and listed now, since the catalog can change
    // between the two calls.
    if (!registered.Step() || !listed || _outcome == PurchaseOutcome::Unavailable) {
        return Json{{"state", "failed"}, {"reason", "ProductUnavailable"}};
    }
    Statement open = _ctx.db.Prepare(
        "SELECT 1 FROM store_purchases WHERE account_id = ? AND app = ? AND store_id = ? AND state = 'pending'");
    open.Bind(account, appId, storeId);
    // One open purchase per product: a second attempt fails until the pending one is completed.
    if (open.Step()) return Json{{"state", "failed"}, {"reason", "ExistingPurchasePending"}};
    if (_outcome != PurchaseOutcome::Success && _outcome != PurchaseOutcome::Pending) {
        return Json{{"state", "failed"}, {"reason", std::string(FailureReason(_outcome))}};
    }

    Statement countryRow = _ctx.db.Prepare("SELECT country FROM store_accounts WHERE id = ?");
    countryRow.Bind(account);
    const LocalPrice price = PriceIn(listed->usdMicros, countryRow.Step() ? countryRow.Text(0) : std::string("US"));
    const std::string orderId = NewOrderId();
    // Even an immediate success starts as pending, because Complete works on pending rows. Both
    // ways to a finished purchase thus share the same signing code. The price is fixed here, so
    // later catalog or country changes do not alter it.
    _ctx.db.Prepare("INSERT INTO store_purchases (order_id, account_id, app, store_id, state, price_micros, currency, "
                    "purchase_time) VALUES (?, ?, ?, ?, 'pending', ?, ?, ?)")
        .Bind(orderId, account, appId, storeId, price.micros, price.currency, _ctx.clock.NowMs())
        .Run();
    if (_outcome == PurchaseOutcome::Pending) return Json{{"state", "pending"}, {"orderId", orderId}};
    Complete(orderId);
    Statement row = _ctx.db.Prepare("SELECT order_id, store_id, receipt, signature FROM store_purchases WHERE order_id = ?");
    row.Bind(orderId);
    row.Step();
    return Json{{"state", "completed"}, {"purchase", PurchaseJson(row)}};
}

void AppStore::Complete(const std::string& orderId) {
    Statement row = _ctx.db.Prepare(
        "SELECT app, store_id, price_micros, currency, purchase_time FROM store_purchases WHERE order_id = ? AND state = 'pending'");
    row.Bind(orderId);
    // An unknown order or one already completed is left alone, so a receipt is not signed a second
    // time with a new purchaseToken.
    if (!row.Step()) return;
    // The signed purchase data, as the store's receipts carry it.
    const Json data{{"orderId", orderId},
                    {"packageName", row.Text(0)},
                    {"productId", row.Text(1)},
                    {"purchaseTime", row.Int(4)},
                    {"purchaseState", 0},
                    {"purchaseToken", crypto::RandomToken(16)},
                    {"priceAmountMicros", row.Int(2)},
                    {"priceCurrencyCode", row.Text(3)},
                    {"quantity", 1}};
    // This one string is both signed and stored. Check compares a presented receipt with the
    // stored text byte by byte, so the data must not be serialised again in between.
    const std::string json = data.dump();
    _ctx.db.Prepare("UPDATE store_purchases SET state = 'completed', receipt = ?, signature = ? WHERE order_id = ?")
        .Bind(json, _signer.Sign(json), orderId)
        .Run();
}

// Lists what was paid for but not yet consumed, oldest first. Reading changes nothing, so a
// purchase keeps appearing until Consume is called for it.
Json AppStore::Unconsumed(const std::string& account) {
    Json list = Json::array();
    Statement rows = _ctx.db.Prepare("SELECT order_id, store_id, receipt, signature FROM store_purchases "
                                     "WHERE account_id = ? AND state = 'completed' ORDER BY seq");
    rows.Bind(account);
    while (rows.Step()) list.push_back(PurchaseJson(rows));
    return Json{{"purchases", std::move(list)}};
}

Json AppStore::Consume(const std::string& account, const Json& body) {
    const std::string orderId = fields::Text(body, "orderId");
    // Matching the account as well makes another account's order look the same as an unknown one.
    Statement row = _ctx.db.Prepare("SELECT state FROM store_purchases WHERE order_id = ? AND account_id = ?");
    row.Bind(orderId, account);
    if (!row.Step()) throw StoreRefusal{404, "NotFound", "no such purchase"};
    const std::string state = row.Text(0);
    if (state == "pending") throw StoreRefusal{409, "NotCompleted", "the purchase is not completed"};
    // A purchase that is already consumed falls through to the same empty reply and keeps its
    // first consumed_at, so a client may repeat the call after a lost answer.
    if (state == "completed") {
        _ctx.db.Prepare("UPDATE store_purchases SET state = 'consumed', consumed_at = ? WHERE order_id = ?")
            .Bind(_ctx.clock.NowMs(), orderId)
            .Run();
    }
    return Json::object();
}

bool AppStore::IsSignedReceipt(const std::string& receipt, const std::string& signature) const {
    return receipt.size() <= kReceiptLength && _signer.Verify(receipt, signature);
}

// Works inward from the cheap tests to the stored ones: store name, size and signature, the
// receipt's fields, the catalog, the purchase row, then earlier checks. It takes no lock and opens
// no transaction, so the caller must hold Database::Lock(). Checking does not consume the
// purchase.
AppStore::CheckedReceipt AppStore::Check(const std::string& store, const std::string& receipt,
                                         const std::string& signature, const std::string& profileId) {
    if (store != kStoreName) throw ApiError(400, 40001, "receipts of store '" + store + "' are not checked here");
    if (receipt.size() > kReceiptLength || !_signer.Verify(receipt, signature)) {
        throw ApiError(403, 40330, "the receipt's signature does not match");
    }
    // With exceptions turned off, bad JSON yields a discarded value, which is_object() rejects
    // along with arrays and plain values.
    const Json data = Json::parse(receipt, nullptr, false);
    if (!data.is_object() || !data.contains("orderId") || !data["orderId"].is_string() ||
        !data.contains("packageName") || !data["packageName"].is_string() || !data.contains("productId") ||
        !data["productId"].is_string()) {
        throw ApiError(403, 40330, "the receipt holds no purchase");
    }
    CheckedReceipt checked;
    checked.orderId = data["orderId"].get<std::string>();
    checked.storeId = data["productId"].get<std::string>();
    const CatalogApp* app = _catalog.App(data["packageName"].get<std::string>());
    if (!app || !app->Find(checked.storeId)) throw ApiError(400, 40331, "the receipt's product is not sold");

    Statement purchase = _ctx.db.Prepare(
        "SELECT state, receipt, price_micros, currency FROM store_purchases WHERE order_id = ?");
    purchase.Bind(checked.orderId);
    // A valid signature is not enough: the order must exist in this database with the very same
    // receipt text.
    if (!purchase.Step() || purchase.Text(1) != receipt) throw ApiError(403, 40330, "the store issued no such receipt");
    if (purchase.Text(0) == "consumed") throw ApiError(409, 40332, "the transaction was used before");
    if (purchase.Text(0) != "completed") throw ApiError(409, 40333, "the purchase is not completed");
    // Price and currency come from the purchase row and not from the receipt's own fields.
    checked.priceMicros = purchase.Int(2);
    checked.currency = purchase.Text(3);

    Statement earlier = _ctx.db.Prepare("SELECT profile_id, checks FROM receipt_checks WHERE order_id = ?");
    earlier.Bind(checked.orderId);
    if (earlier.Step()) {
        // The same player again (an answer lost on the way, a crash before
        // the grant): the purchase is still not consumed, so nothing was kept.
        if (earlier.Text(0) != profileId) throw ApiError(409, 40332, "the transaction was used before");
        // The first check stores 1, so the same profile's second check returns 2. A different
        // profile gets 40332, even though the purchase is still completed and not consumed.
        checked.checks = earlier.Int(1) + 1;
        _ctx.db.Prepare("UPDATE receipt_checks SET checks = ? WHERE order_id = ?").Bind(checked.checks, checked.orderId).Run();
    } else {
        checked.checks = 1;
        _ctx.db.Prepare("INSERT INTO receipt_checks (order_id, profile_id, store_id, checks, first_checked_at) "
                        "VALUES (?, ?, ?, 1, ?)")
            .Bind(checked.orderId, profileId, checked.storeId, _ctx.clock.NowMs())
            .Run();
    }
    return checked;
}

HttpResponse AppStore::HandleTest(const HttpRequest& request) {
    Json body = Json::object();
    if (!request.body.empty()) {
        body = Json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
    }
    // The same lock as in Handle, since these calls change members that a purchase reads.
    auto lock = _ctx.db.Lock();
    try {
        Database::Transaction transaction(_ctx.db);
        Json reply = TestCall(request, body);
        transaction.Commit();
        return Reply(reply);
    } catch (const ApiError& error) {
        return HttpResponse::Text(error.HttpStatus, error.what());
    } catch (const std::invalid_argument& error) {
        return HttpResponse::Text(400, error.what());
    }
}

Json AppStore::TestCall(const HttpRequest& request, const Json& body) {
    const std::string& path = request.path;
    if (path == "/test/store/outcome") {
        const std::string name = fields::Text(body, "outcome");
        for (const auto& [text, outcome] : kOutcomes) {
            if (text == name) {
                _outcome = outcome;
                return Json::object();
            }
        }
        throw ApiError(400, 40001, "no outcome '" + name + "'");
    }
    if (path == "/test/store/available") {
        _available = fields::Bool(body, "available");
        return Json::object();
    }
    if (path == "/test/store/catalog") {
        // If FromJson throws, the assignment does not happen and the old catalog stays. Pointers
        // got from App or Find must not be kept past the lock, because this replaces what they
        // point into.
        _catalog = StoreCatalog::FromJson(fields::Object(body, "catalog"));
        return Json::object();
    }
    if (path == "/test/store/complete") {
        const std::string only = fields::OptionalText(body, "orderId");
        Statement rows = _ctx.db.Prepare("SELECT order_id FROM store_purchases WHERE state = 'pending' ORDER BY seq");
        // The ids are collected first because Complete changes the state that the query filters
        // on.
        std::vector<std::string> pending;
        while (rows.Step()) pending.push_back(rows.Text(0));
        int completed = 0;
        for (const std::string& orderId : pending) {
            // Without an orderId each pending purchase is completed; an id that is not pending
            // gives a count of 0.
            if (!only.empty() && orderId != only) continue;
            Complete(orderId);
            ++completed;
        }
        return Json{{"completed", completed}};
    }
    if (path == "/test/store/purchases") {
        Json list = Json::array();
        Statement rows = _ctx.db.Prepare(
            "SELECT p.order_id, p.store_id, p.state, p.price_micros, p.currency, a.country, "
            "(SELECT checks FROM receipt_checks c WHERE c.order_id = p.order_id) "
            "FROM store_purchases p JOIN store_accounts a ON a.id = p.account_id ORDER BY p.seq");
        while (rows.Step()) {
            list.push_back({{"orderId", rows.Text(0)},
                            {"storeId", rows.Text(1)},
                            {"state", rows.Text(2)},
                            {"priceMicros", rows.Int(3)},
                            {"currency", rows.Text(4)},
                            {"country", rows.Text(5)},
                            {"checks", rows.IsNull(6) ? 0 : rows.Int(6)}});
        }
        return list;
    }
    throw ApiError(404, 40002, "no such test call");
}

}  // namespace server::store
