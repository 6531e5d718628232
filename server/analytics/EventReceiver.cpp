/*
 * Takes batches of events and answers them by event id, bending the answer to the faults a test
 * has set. Batch copies the faults, waits out the delay, applies the failure modes, then checks,
 * stores and answers the events one by one. SetFaults and Reset replace the faults and raise a
 * generation number, which ends waits already running; Stop ends them for good. One mutex guards
 * the faults, the stored events and the user ids, and a waiting batch releases it.
 */
#include "server/analytics/EventReceiver.h"


#include <cctype>
#include <chrono>
#include <cstdio>
#include <random>

namespace server {

using Json = nlohmann::json;

namespace {

constexpr std::size_t kMaxReceived = 1000;
constexpr int kMaxDelayMs = 120000;

// Accepts the 8-4-4-4-12 form in either letter case. The cast is needed because isxdigit is
// undefined for negative char values.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// Builds a random version 4 UUID. The fixed 4 opens the third group, and the mask with 0x8000
// makes the fourth start with 8, 9, a or b: top bits 0xffff of b give 0xbfff. The generator is
// static and so shared by all threads, hence its own lock.
std::string NewIdentifier() {
    static std::mutex lock;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard guard(lock);
    const std::uint64_t a = random(), b = random();
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

std::string FieldText(const Json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

HttpResponse RefusedBatch(int status, const std::string& message) {
    // A valid answer without results: the client keeps its events.
    return HttpResponse::Json(status, Json{{"ExceptionMessage", message}, {"ValidationErrors", nullptr},
                                           {"UserIds", nullptr}, {"Results", nullptr}}
                                          .dump());
}

Json ValidationFailure(const std::string& property, const std::string& message) {
    return Json{{"PropertyName", property}, {"ErrorMessage", message}, {"ErrorCode", "NotValid"}};
}

}  // namespace

EventReceiver::EventReceiver() = default;

EventReceiver::~EventReceiver() { Stop(); }

void EventReceiver::Stop() {
    // The flag is set under the lock so that a batch between its check and its sleep cannot miss
    // the wake-up. Later batches find the flag set and skip their delay.
    std::lock_guard guard(_lock);
    _stopping = true;
    _wake.notify_all();
}

HttpResponse EventReceiver::Batch(const HttpRequest& request) {
    Json body = Json::parse(request.body, nullptr, false);
    Faults faults;
    {
        std::unique_lock guard(_lock);
        // The batch works on this copy from here on, so one woken by a reset or by new faults
        // still answers with the faults it arrived under.
        faults = _faults;
        if (faults.delayMs > 0) {
            // Woken early by a reset or the server's end.
            const std::uint64_t generation = _generation;
            _wake.wait_for(guard, std::chrono::milliseconds(faults.delayMs),
                           [&] { return _stopping || _generation != generation; });
        }
    }
    // The failure modes come before the body is checked, so they strike malformed batches too;
    // drop wins when both are set.
    if (faults.drop) {
        HttpResponse dropped;
        dropped.dropConnection = true;
        return dropped;
    }
    if (faults.status500) return HttpResponse::Text(500, "");
    if (body.is_discarded() || !body.is_object()) return RefusedBatch(400, "invalid JSON body");
    if (FieldText(body, "AppId").empty() || !IsIdentifier(FieldText(body, "ApiKey"))) {
        return RefusedBatch(401, "invalid app id or key");
    }
    auto events = body.find("Events");
    if (events == body.end() || !events->is_array()) return RefusedBatch(400, "missing Events");

    Json results = Json::object();
    Json userIds = Json::object();
    std::lock_guard guard(_lock);
    for (const Json& event : *events) {
        if (!event.is_object()) continue;
        const std::string id = FieldText(event, "Id");
        const std::string name = FieldText(event, "EventName");
        const std::string session = FieldText(event, "SessionId");
        if (!IsIdentifier(id)) continue;  // nothing to key a result by
        // Neither stored nor given a result, so the answer is silent about this event.
        if (faults.omit.contains(name)) continue;
        // Failures are gathered rather than stopping at the first: an event with no name and a bad
        // session reports two.
        Json errors = Json::array();
        if (name.empty()) errors.push_back(ValidationFailure("EventName", "'EventName' must not be empty."));
        if (!IsIdentifier(session)) errors.push_back(ValidationFailure("SessionId", "'SessionId' is not an identifier."));
        if (faults.invalid.contains(name)) errors.push_back(ValidationFailure("EventName", "'" + name + "' is refused."));
        if (!errors.empty()) {
            results[id] = Json{{"Success", false}, {"ExceptionMessage", nullptr}, {"ValidationErrors", errors}};
            continue;
        }
        // The user id is made at a session's first accepted event and reported in that answer
        // only. A later batch with no new session gets an empty UserIds object.
        if (!_userIds.contains(session)) {
            _userIds[session] = NewIdentifier();
            userIds[session] = _userIds[session];
        }
        Json kept = event;
        kept["AppId"] = FieldText(body, "AppId");
        if (_received.size() >= kMaxReceived) _received.pop_front();
        _received.push_back(std::move(kept));
        results[id] = Json{{"Success", true}, {"ExceptionMessage", nullptr}, {"ValidationErrors", nullptr}};
    }
    return HttpResponse::Json(200, Json{{"ExceptionMessage", nullptr},
                                        {"ValidationErrors", nullptr},
                                        {"UserIds", userIds},
                                        {"Results", results}}
                                       .dump());
}

HttpResponse EventReceiver::SetFaults(const HttpRequest& request) {
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
    // Starts from fresh faults instead of the current ones, so {} turns them all off. The shared
    // faults are replaced only after the whole request has passed.
    Faults faults;
    faults.status500 = body.value("status500", false);
    faults.drop = body.value("drop", false);
    for (const char* list : {"invalid", "omit"}) {
        if (!body.contains(list)) continue;
        if (!body[list].is_array()) return HttpResponse::Text(400, std::string(list) + " must be an array of names");
        for (const Json& name : body[list]) {
            if (!name.is_string()) return HttpResponse::Text(400, std::string(list) + " must be an array of names");
            (std::string(list) == "invalid" ? faults.invalid : faults.omit).insert(name.get<std::string>());
        }
    }
    const Json delay = body.value("delayMs", Json(0));
    // Whole numbers only: 1.5 and 120001 are both refused.
    if (!delay.is_number_integer() || delay.get<long long>() < 0 || delay.get<long long>() > kMaxDelayMs) {
        return HttpResponse::Text(400, "delayMs must be 0 to 120000");
    }
    faults.delayMs = delay.get<int>();
    std::lock_guard guard(_lock);
    _faults = std::move(faults);
    // A waiting batch compares this with the number it noted, so even setting the same faults
    // again ends its wait.
    ++_generation;
    _wake.notify_all();
    return HttpResponse::Json(200, Json{{"set", true}}.dump());
}

Json EventReceiver::Received() {
    std::lock_guard guard(_lock);
    Json list = Json::array();
    for (const Json& event : _received) list.push_back(event);
    return list;
}

void EventReceiver::Reset() {
    std::lock_guard guard(_lock);
    _faults = Faults{};
    _received.clear();
    // The next accepted event of a session seen before is given a new user id, and the answer
    // reports it again.
    _userIds.clear();
    ++_generation;
    _wake.notify_all();
}

}  // namespace server
