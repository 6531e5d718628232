/*
 * Receives analytics requests, checks them, keeps the accepted ones in bounded queues and lets a
 * test read them back. Handle routes by path; the product, attribution and social handlers parse
 * the body first and then take the state's lock to store. An attribution client must start before
 * its other attribution calls. Batches go to the event receiver, which has its own data and lock.
 * HandleTest calls the receiver while holding the state's lock, so the receiver must not call back
 * into this class.
 */
#include "server/analytics/AnalyticsServices.h"

#include "server/auth/Crypto.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <set>

namespace server {

using Json = nlohmann::json;

namespace {

constexpr std::size_t kMaxRecords = 1000;

bool IsProductKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool IsDeveloperKey(const std::string& key) {
    if (key.size() != 22) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

// Gives empty text both for a missing field and for one that is not a string, so one emptiness
// check covers both.
std::string TextOf(const Json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

HttpResponse Refused(int status, const std::string& message) {
    return HttpResponse::Json(status, Json{{"code", status}, {"error", message}}.dump());
}

// Drops the oldest record once the queue is full, so the 1001st pushes out the first. The caller
// must hold the state's lock.
void Keep(std::deque<Json>& records, Json record) {
    if (records.size() >= kMaxRecords) records.pop_front();
    records.push_back(std::move(record));
}

// Starting from an explicit array makes an empty queue list as [] rather than null.
Json ListOf(const std::deque<Json>& records) {
    Json list = Json::array();
    for (const Json& record : records) list.push_back(record);
    return list;
}

}  // namespace

struct AnalyticsServices::State {
    std::mutex lock;
    std::deque<Json> product;
    std::deque<Json> attribution;
    std::deque<Json> social;
    // Digests of the developer keys that started, per device.
    std::set<std::pair<std::string, std::string>> started;
    // One value shared by all clients, not kept per device. The first-launch flag is the text
    // "true", not a JSON boolean.
    Json conversion = Json{{"af_status", "Organic"}, {"is_first_launch", "true"}};
};

AnalyticsServices::AnalyticsServices(ReceiptCheck receiptCheck)
    : _state(std::make_unique<State>()), _receiptCheck(std::move(receiptCheck)) {}
AnalyticsServices::~AnalyticsServices() = default;

// The address echo is the only GET, so it is matched before the method check; other requests that
// are not POST answer 405, even at an unknown path. Batches are passed on without the state's
// lock, so a slow answer there does not hold up the other services.
HttpResponse AnalyticsServices::Handle(const HttpRequest& request) {
    if (request.path == "/analytics/ip" && request.method == "GET") return HttpResponse::Text(200, request.remote);
    if (request.method != "POST") return HttpResponse::Text(405, "POST only");
    if (request.path == "/analytics/EventReceiver/batch") return _receiver.Batch(request);
    if (request.path == "/analytics/2/httpapi") return ProductAnalytics(request);
    if (request.path == "/social/network/app_events") return AppEvents(request);
    if (request.path.starts_with("/attribution/")) return Attribution(request);
    return HttpResponse::Text(404, "not found");
}

// Takes a request whole or not at all. The first loop checks every event and only then does the
// second store them: with two good events and a third without event_type, the answer is 400 and
// none is kept.
HttpResponse AnalyticsServices::ProductAnalytics(const HttpRequest& request) {
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Refused(400, "invalid JSON body");
    if (!IsProductKey(TextOf(body, "api_key"))) return Refused(400, "invalid api_key");
    auto events = body.find("events");
    if (events == body.end() || !events->is_array() || events->empty()) return Refused(400, "missing events");
    std::lock_guard guard(_state->lock);
    for (const Json& event : *events) {
        if (!event.is_object() || TextOf(event, "event_type").empty()) return Refused(400, "an event without event_type");
        if (TextOf(event, "user_id").empty() && TextOf(event, "device_id").empty()) {
            return Refused(400, "an event needs user_id or device_id");
        }
    }
    for (const Json& event : *events) Keep(_state->product, event);
    return HttpResponse::Json(200, Json{{"code", 200}, {"events_ingested", events->size()}}.dump());
}

HttpResponse AnalyticsServices::AppEvents(const HttpRequest& request) {
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Refused(400, "invalid JSON body");
    const std::string name = TextOf(body, "event_name");
    if (name.empty()) return Refused(400, "missing event_name");
    // Absent parameters become null and pass the check, as an explicit null does. An absent
    // value_to_sum is recorded as null as well, so the listing always has both fields.
    Json parameters = body.contains("parameters") ? body["parameters"] : Json();
    if (!parameters.is_null() && !parameters.is_object()) return Refused(400, "parameters must be an object");
    std::lock_guard guard(_state->lock);
    Keep(_state->social, Json{{"event_name", name},
                              {"value_to_sum", body.contains("value_to_sum") ? body["value_to_sum"] : Json()},
                              {"parameters", parameters}});
    return HttpResponse::Json(200, Json{{"success", true}}.dump());
}

// The key and app id are checked before the path, and every call but start needs a known client,
// so an unknown path answers 404 only to a client that has started.
HttpResponse AnalyticsServices::Attribution(const HttpRequest& request) {
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Refused(400, "invalid JSON body");
    const std::string devKey = TextOf(body, "dev_key");
    if (!IsDeveloperKey(devKey)) return Refused(401, "invalid developer key");
    const std::string device = TextOf(body, "device_id");
    const std::string app = TextOf(body, "app_id");
    if (app.empty()) return Refused(400, "missing app_id");
    // A start counts for this key on this device only; the same key on another device must start
    // for itself. A missing device_id reads as empty text and is treated as a device like any
    // other.
    const std::pair<std::string, std::string> client{crypto::Sha256Hex(devKey), device};
    const std::string& path = request.path;
    std::lock_guard guard(_state->lock);
    // Starting twice leaves one entry in the set but adds a second start record.
    if (path == "/attribution/start") {
        _state->started.insert(client);
        Keep(_state->attribution, Json{{"kind", "start"}, {"app_id", app}, {"device_id", device}});
        return HttpResponse::Json(200, Json{{"started", true}}.dump());
    }
    if (!_state->started.contains(client)) return Refused(401, "the client has not started");
    if (path == "/attribution/conversion_data") return HttpResponse::Json(200, _state->conversion.dump());
    if (path == "/attribution/events") {
        const std::string name = TextOf(body, "event_name");
        Json values = body.contains("event_values") ? body["event_values"] : Json::object();
        if (name.empty() || !values.is_object()) return Refused(400, "an event needs event_name and event_values");
        // Each value must be text: "3" is accepted and the number 3 is refused. The loop runs
        // before Keep, so a refused event leaves no record.
        for (const auto& [key, value] : values.items()) {
            if (!value.is_string()) return Refused(400, "event value '" + key + "' is not a text");
        }
        Keep(_state->attribution, Json{{"kind", "event"}, {"event_name", name}, {"event_values", values}});
        return HttpResponse::Json(200, Json{{"success", true}}.dump());
    }
    if (path == "/attribution/additional_data") {
        Json data = body.contains("data") ? body["data"] : Json::object();
        if (!data.is_object()) return Refused(400, "data must be an object");
        Keep(_state->attribution, Json{{"kind", "additional_data"}, {"data", data}});
        return HttpResponse::Json(200, Json{{"success", true}}.dump());
    }
    if (path == "/attribution/sharing_filter") {
        Keep(_state->attribution, Json{{"kind", "sharing_filter"}, {"partners", "all"}});
        return HttpResponse::Json(200, Json{{"success", true}}.dump());
    }
    if (path == "/attribution/validate_purchase") {
        const std::string receipt = TextOf(body, "purchase_data");
        const std::string signature = TextOf(body, "signature");
        // An empty receipt never reaches the check, and without a check function every purchase
        // counts as not valid, since calling an empty std::function would throw. The check runs
        // under the state's lock, so it must not call back into this object.
        const bool valid = !receipt.empty() && _receiptCheck && _receiptCheck(receipt, signature);
        Json extra = body.contains("additional_parameters") ? body["additional_parameters"] : Json::object();
        // Recorded before the refusal below, so a failed purchase still appears in the listing,
        // with validated false.
        Keep(_state->attribution, Json{{"kind", "purchase"},
                                       {"price", TextOf(body, "price")},
                                       {"currency", TextOf(body, "currency")},
                                       {"additional_parameters", extra},
                                       {"validated", valid}});
        if (!valid) return Refused(400, "the purchase could not be validated");
        return HttpResponse::Json(200, Json{{"result", "validated"}, {"price", TextOf(body, "price")}}.dump());
    }
    return HttpResponse::Text(404, "not found");
}

// Holds the state's lock throughout, and the receiver takes its own inside it; keep that order to
// avoid a deadlock. A batch waiting out its delay releases the receiver's lock, so it does not
// block the listing or the reset.
HttpResponse AnalyticsServices::HandleTest(const HttpRequest& request) {
    State& s = *_state;
    std::lock_guard guard(s.lock);
    if (request.path == "/test/analytics/received" && request.method == "GET") {
        return HttpResponse::Json(
            200, Json{{"product", ListOf(s.product)},
                      {"attribution", ListOf(s.attribution)},
                      {"social", ListOf(s.social)},
                      {"receiver", _receiver.Received()}}
                     .dump());
    }
    if (request.method != "POST") return HttpResponse::Text(404, "not found");
    if (request.path == "/test/analytics/reset") {
        s.product.clear();
        s.attribution.clear();
        s.social.clear();
        // With the started clients forgotten, each must call start again before its next
        // attribution call.
        s.started.clear();
        _receiver.Reset();
        return HttpResponse::Json(200, Json{{"reset", true}}.dump());
    }
    if (request.path == "/test/analytics/receiver") return _receiver.SetFaults(request);
    if (request.path == "/test/analytics/conversion") {
        Json body = Json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("data")) {
            return Refused(400, "the body must be {\"data\": ...}");
        }
        // Any JSON value is taken as it stands, even null, and later handed to clients unchanged.
        s.conversion = body["data"];
        return HttpResponse::Json(200, Json{{"set", true}}.dump());
    }
    return HttpResponse::Text(404, "not found");
}

}  // namespace server
