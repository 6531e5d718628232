/*
 * Turns log-ins, graph queries and app events into HTTP requests and their replies into result
 * structs. A granted log-in stores its token in _token; API then sends that token with each query
 * until LogOut clears it or another grant replaces it. Log-ins and queries that cannot be sent
 * report their reason through the dispatcher, while an app event is just dropped. Callbacks hold a
 * weak reference to _alive, so a reply that comes after destruction reaches neither this object
 * nor the caller.
 */
#include "platform/social/LocalSocialNetworkSdk.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/image/ImageDecoder.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

#include <nlohmann/json.hpp>

namespace platform::social {

namespace {

// The error text of a failed reply: the network's message, else the transport's.
std::string ErrorOf(const net::HttpResponse& response) {
    if (auto parsed = json::TryParse(response.Body()); parsed && parsed->is_object()) {
        // A missing "error" key becomes null here, which is no object, so the text then comes from
        // the transport.
        const auto& error = (*parsed)["error"];
        if (error.is_object() && error["message"].is_string()) return error["message"].get<std::string>();
    }
    // The fixed text keeps a failure from showing an empty Error, which would look like success,
    // when the transport gives no reason.
    return response.Error().empty() ? std::string("request failed") : response.Error();
}

}  // namespace

LocalSocialNetworkSdk::LocalSocialNetworkSdk(dispatch::MainThreadDispatcher& dispatcher, std::string serverUrl)
    : _dispatcher(dispatcher), _serverUrl(std::move(serverUrl)) {
    while (!_serverUrl.empty() && _serverUrl.back() == '/') _serverUrl.pop_back();
    // Settled once, here: no method changes _initialized later, and _http exists exactly when it
    // is true. Each method therefore checks it before sending.
    _initialized = !_serverUrl.empty() && net::IsSecureOrLoopback(_serverUrl);
    if (_initialized) _http = std::make_unique<net::HttpClient>(_dispatcher);
}

LocalSocialNetworkSdk::~LocalSocialNetworkSdk() { *_alive = false; }

void LocalSocialNetworkSdk::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                        const platform::json::Json* parameters) {
    if (!_initialized) return;
    // An absent value or parameter set is sent as JSON null, so the three keys are there in every
    // event: a bare "start" event has null for both "value_to_sum" and "parameters".
    nlohmann::json body = {{"event_name", logEvent},
                           {"value_to_sum", valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json()},
                           {"parameters", parameters ? *parameters : nlohmann::json()}};
    auto request = net::HttpRequest::Post(_serverUrl + "/social/network/app_events", json::Dump(body), "application/json");
    request.SetTimeoutSeconds(kTimeoutSeconds);
    _http->Send(std::move(request), [](const net::HttpResponse&) {});
}

void LocalSocialNetworkSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    if (!onInitComplete) return;
    // Completion is reported even when the address was unusable; IsInitialized tells the two cases
    // apart. Going through the dispatcher keeps the callback out of the Init call itself.
    _dispatcher.Enqueue([alive = std::weak_ptr<bool>(_alive), done = std::move(onInitComplete)] {
        if (auto live = alive.lock(); live && *live) done();
    });
}

void LocalSocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                     std::function<void(const LoginResult&)> callback) {
    if (!_initialized) {
        _dispatcher.Enqueue([alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)] {
            if (auto live = alive.lock(); live && *live) callback(LoginResult{false, "the network is not set up", {}, {}});
        });
        return;
    }
    // The nested braces build an object, not an array: the single permission "email" is sent as
    // {"permissions":["email"]}.
    nlohmann::json body = {{"permissions", permissions}};
    auto request = net::HttpRequest::Post(_serverUrl + "/social/network/login", body.dump(), "application/json");
    request.SetTimeoutSeconds(kTimeoutSeconds);
    _http->Send(std::move(request), [this, alive = std::weak_ptr<bool>(_alive),
                                     callback = std::move(callback)](const net::HttpResponse& response) {
        if (auto live = alive.lock(); !live || !*live) return;
        LoginResult result;
        if (!response.IsSuccess()) {
            result.Error = ErrorOf(response);
            callback(result);
            return;
        }
        auto parsed = json::TryParse(response.Body());
        if (!parsed || !parsed->is_object()) {
            result.Error = "unreadable log-in reply";
            callback(result);
            return;
        }
        const nlohmann::json& reply = *parsed;
        result.Cancelled = reply.value("cancelled", false);
        // The contains checks must come first: reply is const, and a const operator[] may not be
        // used with a key that is missing. Both token and user id have to be strings for the
        // log-in to count as granted.
        if (!result.Cancelled && reply.contains("access_token") && reply["access_token"].is_string() &&
            reply.contains("user_id") && reply["user_id"].is_string()) {
            social::AccessToken token;
            token.TokenString = reply["access_token"].get<std::string>();
            token.UserId = reply["user_id"].get<std::string>();
            token.ExpirationTime = reply.value("expires_at", std::int64_t{0});
            if (reply.contains("permissions") && reply["permissions"].is_array()) {
                for (const auto& p : reply["permissions"]) {
                    if (p.is_string()) token.Permissions.push_back(p.get<std::string>());
                }
            }
            // Stored before the callback runs, so IsLoggedIn and CurrentAccessToken already show
            // the new log-in there. The result gets its own copy, which a later LogOut does not
            // touch. A cancelled or failed log-in never gets here and keeps the earlier token.
            _token = token;
            result.AccessToken = std::move(token);
            // The raw text without the token: the game may log it.
            nlohmann::json shown = reply;
            // Works on a copy because reply is const: {"access_token":"t","user_id":"7"} is shown
            // as {"user_id":"7"}.
            shown.erase("access_token");
            result.RawResult = shown.dump();
        } else {
            result.RawResult = reply.dump();
        }
        callback(result);
    });
}

void LocalSocialNetworkSdk::API(const std::string& query, HttpMethod method,
                                std::function<void(const GraphResult&)> callback) {
    // The leading slash is required because the query is appended directly to the graph path:
    // "/me?fields=id" goes to ".../social/network/graph/me?fields=id". Only GET is supported, and
    // a missing set-up is the reason reported first.
    if (!_initialized || method != HttpMethod::GET || query.empty() || query.front() != '/') {
        const std::string why = !_initialized ? "the network is not set up" : "unsupported graph request";
        _dispatcher.Enqueue([alive = std::weak_ptr<bool>(_alive), callback = std::move(callback), why] {
            if (auto live = alive.lock(); live && *live) callback(GraphResult{why, false, {}, nullptr, nullptr});
        });
        return;
    }
    auto request = net::HttpRequest::Get(_serverUrl + "/social/network/graph" + query);
    request.SetTimeoutSeconds(kTimeoutSeconds);
    request.SetMaxBodyBytes(4 * 1024 * 1024);
    // Without a log-in the query still goes out, just without the header. The token is read now,
    // so a LogOut while the request is under way does not alter it.
    if (_token) request.SetHeader("Authorization", "Bearer " + _token->TokenString);
    _http->Send(std::move(request), [alive = std::weak_ptr<bool>(_alive),
                                     callback = std::move(callback)](const net::HttpResponse& response) {
        if (auto live = alive.lock(); !live || !*live) return;
        GraphResult result;
        if (!response.IsSuccess()) {
            result.Error = ErrorOf(response);
            result.RawResult = response.Body();
            callback(result);
            return;
        }
        const auto type = response.Headers().Get("Content-Type");
        // Pictures are recognised by content type alone. Their bytes are not copied to RawResult;
        // a picture that fails to decode leaves Texture null and puts the decoder's message in
        // Error.
        if (type && type->starts_with("image/")) {
            try {
                result.Texture = std::make_shared<image::Texture2D>(image::DecodePngOrJpeg(response.Body(), kMaxPictureSide));
            } catch (const image::ImageDecodeError& error) {
                result.Error = error.what();
            }
            callback(result);
            return;
        }
        result.RawResult = response.Body();
        // Only an object fills ResultDictionary. A reply of [1,2] is still a success, with the
        // text in RawResult, a null dictionary and no Error.
        if (auto parsed = json::TryParse(response.Body()); parsed && parsed->is_object()) {
            result.ResultDictionary = std::make_shared<const nlohmann::json>(std::move(*parsed));
        }
        callback(result);
    });
}

}  // namespace platform::social
