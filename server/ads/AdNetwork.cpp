/*
 * Answers the ad calls from an in-memory state and lets tests steer what those calls give. Handle
 * takes an app through init, load, show and close: init stores a digest of its key, load issues an
 * ad id, show trades that id for an impression, and close marks the impression. HandleTest writes
 * the fill settings that load and show consult, and lists or clears what was recorded. Both work
 * under one mutex, so requests on several threads touch the state one at a time.
 */
#include "server/ads/AdNetwork.h"

#include "server/auth/Crypto.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace server {

using Json = nlohmann::json;

namespace {

// What a load or a show of one ad type (at one placement) gives.
struct AdFill {
    bool fill = true;
    double lengthSeconds = 5.0;
    bool failToShow = false;
    double revenue = 0.01;
};

struct Impression {
    std::string adId;
    std::string type;
    std::string placement;
    double revenue = 0;
    // Both flags are set by one close call; an impression still open lists them as false.
    bool closed = false;
    bool finished = false;
};

// Past this count each new show pushes out the oldest impression, which bounds memory over a long
// run.
constexpr std::size_t kMaxImpressions = 1000;
constexpr std::size_t kMaxPlacementLength = 64;
constexpr double kMaxLengthSeconds = 600;

bool IsApplicationKey(const std::string& key) {
    if (key.size() != 48) return false;
    for (char c : key) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool IsAdType(const std::string& type) { return type == "interstitial" || type == "rewarded_video"; }

std::string FormatOf(const std::string& type) { return type == "interstitial" ? "INTERSTITIAL" : "REWARDED_VIDEO"; }

HttpResponse Bad(const std::string& message) { return HttpResponse::Json(400, Json{{"error", message}}.dump()); }

// A missing field and one of the wrong type both read as empty text, so callers need one check for
// either.
std::string Text(const Json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

struct AdNetwork::State {
    std::mutex lock;
    // (type, placement) to its fill; placement "" is the type's own.
    std::map<std::pair<std::string, std::string>, AdFill> fills;
    // Digests of the keys that started.
    std::set<std::string> apps;
    // Loaded and not yet shown: ad id to its type.
    std::map<std::string, std::string> loaded;
    std::vector<Impression> impressions;
    // Numbers the ads of both types in one sequence, so ids stay distinct: interstitial-1, then
    // rewarded_video-2.
    long serial = 0;

    // Looks for the exact placement, then the type's own entry, then the built-in defaults. The
    // caller must hold the lock, since this reads the map without taking it.
    AdFill FillOf(const std::string& type, const std::string& placement) const {
        auto own = fills.find({type, placement});
        if (own != fills.end()) return own->second;
        auto general = fills.find({type, ""});
        return general != fills.end() ? general->second : AdFill{};
    }
};

AdNetwork::AdNetwork() : _state(std::make_unique<State>()) {}
AdNetwork::~AdNetwork() = default;

// The key is checked before the path, so a bad key gets 400 even at an unknown path, and the final
// 404 is reached only by an app that has started.
HttpResponse AdNetwork::Handle(const HttpRequest& request) {
    if (request.method != "POST") return HttpResponse::Text(405, "POST only");
    // An empty body counts as {} and then fails on the missing key. With exceptions off, malformed
    // JSON comes back as a discarded value instead of throwing.
    Json body = Json::parse(request.body.empty() ? std::string("{}") : request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Bad("the body must be a JSON object");
    const std::string key = Text(body, "app_key");
    if (!IsApplicationKey(key)) return Bad("app_key must be 48 lower-case hexadecimal digits");
    const std::string app = crypto::Sha256Hex(key);
    State& s = *_state;
    std::lock_guard guard(s.lock);
    const std::string& path = request.path;
    if (path == "/ads/init") {
        auto types = body.find("ad_types");
        if (types == body.end() || !types->is_array() || types->empty() || types->size() > 2) {
            return Bad("ad_types must list \"interstitial\" and/or \"rewarded_video\"");
        }
        for (const Json& type : *types) {
            if (!type.is_string() || !IsAdType(type.get<std::string>())) return Bad("unknown ad type");
        }
        s.apps.insert(app);
        return HttpResponse::Json(200, Json{{"initialized", true}}.dump());
    }
    if (!s.apps.contains(app)) return HttpResponse::Json(401, Json{{"error", "the app has not started"}}.dump());
    if (path == "/ads/load") {
        const std::string type = Text(body, "type");
        if (!IsAdType(type)) return Bad("unknown ad type");
        // The placement is not known until the show, so only the type's own setting counts here.
        // With fill false for just (interstitial, "menu"), the load succeeds and the show at
        // "menu" answers no_fill.
        if (!s.FillOf(type, "").fill) return HttpResponse::Json(200, Json{{"filled", false}}.dump());
        const std::string adId = type + "-" + std::to_string(++s.serial);
        s.loaded[adId] = type;
        return HttpResponse::Json(200, Json{{"filled", true}, {"ad_id", adId}}.dump());
    }
    if (path == "/ads/show") {
        const std::string adId = Text(body, "ad_id");
        const std::string placement = Text(body, "placement");
        if (placement.size() > kMaxPlacementLength) return Bad("placement too long");
        auto it = s.loaded.find(adId);
        if (it == s.loaded.end()) return HttpResponse::Json(200, Json{{"shown", false}, {"reason", "unknown_ad"}}.dump());
        const std::string type = it->second;
        // The attempt uses up the ad even when the checks below turn the show down, so a second
        // show of the same id answers unknown_ad. The type is copied first because erasing
        // invalidates the iterator.
        s.loaded.erase(it);
        const AdFill fill = s.FillOf(type, placement);
        if (!fill.fill) return HttpResponse::Json(200, Json{{"shown", false}, {"reason", "no_fill"}}.dump());
        if (fill.failToShow) return HttpResponse::Json(200, Json{{"shown", false}, {"reason", "failed"}}.dump());
        if (s.impressions.size() >= kMaxImpressions) s.impressions.erase(s.impressions.begin());
        s.impressions.push_back(Impression{adId, type, placement, fill.revenue});
        return HttpResponse::Json(200, Json{{"shown", true},
                                            {"length", fill.lengthSeconds},
                                            {"revenue", fill.revenue},
                                            {"precision", "exact"},
                                            {"network", "LocalAdNetwork"},
                                            {"ad_unit", type + "_unit"},
                                            {"demand_source", "local"},
                                            {"ad_type", FormatOf(type)}}
                                           .dump());
    }
    if (path == "/ads/close") {
        const std::string adId = Text(body, "ad_id");
        // Ids are unique, so at most one impression matches. One already closed is passed over, so
        // a second close answers 404, as does closing an impression the cap has dropped.
        for (Impression& impression : s.impressions) {
            if (impression.adId != adId || impression.closed) continue;
            impression.closed = true;
            impression.finished = body.value("finished", false);
            return HttpResponse::Json(200, Json{{"closed", true}}.dump());
        }
        return HttpResponse::Json(404, Json{{"error", "no such ad on screen"}}.dump());
    }
    return HttpResponse::Text(404, "not found");
}

HttpResponse AdNetwork::HandleTest(const HttpRequest& request) {
    State& s = *_state;
    std::lock_guard guard(s.lock);
    if (request.path == "/test/ads/impressions" && request.method == "GET") {
        Json list = Json::array();
        for (const Impression& impression : s.impressions) {
            list.push_back({{"ad_id", impression.adId},
                            {"type", impression.type},
                            {"placement", impression.placement},
                            {"revenue", impression.revenue},
                            {"closed", impression.closed},
                            {"finished", impression.finished}});
        }
        return HttpResponse::Json(200, list.dump());
    }
    if (request.method != "POST") return HttpResponse::Text(404, "not found");
    if (request.path == "/test/ads/reset") {
        // Started apps and the serial number stay. Apps can load again without a new init, and ids
        // from before the reset are not issued again, so showing one answers unknown_ad.
        s.fills.clear();
        s.loaded.clear();
        s.impressions.clear();
        return HttpResponse::Json(200, Json{{"reset", true}}.dump());
    }
    if (request.path != "/test/ads/fill") return HttpResponse::Text(404, "not found");
    Json body = Json::parse(request.body.empty() ? std::string("{}") : request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return Bad("the body must be a JSON object");
    const std::string type = Text(body, "type");
    if (!IsAdType(type)) return Bad("unknown ad type");
    const std::string placement = Text(body, "placement");
    if (placement.size() > kMaxPlacementLength) return Bad("placement too long");
    // Starts from the setting now in force, so fields left out keep their value. With revenue 0.02
    // on the type, a first post of only length 10 for "menu" stores 10 and 0.02, and later changes
    // to the type no longer reach "menu".
    AdFill fill = s.FillOf(type, placement);
    if (body.contains("fill")) fill.fill = body.value("fill", true);
    if (body.contains("fail_to_show")) fill.failToShow = body.value("fail_to_show", false);
    if (body.contains("length")) {
        // A value that is not a number becomes -1, so the range check below refuses it too.
        const double length = body["length"].is_number() ? body["length"].get<double>() : -1;
        if (!std::isfinite(length) || length < 0 || length > kMaxLengthSeconds) return Bad("length: 0 to 600 seconds");
        fill.lengthSeconds = length;
    }
    if (body.contains("revenue")) {
        const double revenue = body["revenue"].is_number() ? body["revenue"].get<double>() : -1;
        if (!std::isfinite(revenue) || revenue < 0) return Bad("revenue: a number of 0 or more");
        fill.revenue = revenue;
    }
    // Stored only after every field has passed, so a refused request changes nothing. An empty
    // placement writes the type's own entry.
    s.fills[{type, placement}] = fill;
    return HttpResponse::Json(200, Json{{"type", type}, {"placement", placement}}.dump());
}

}  // namespace server
