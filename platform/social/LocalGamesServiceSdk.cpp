/*
 * Signs a player in over HTTP and reuses the session from that reply for the picture and the
 * server codes. Authenticate stores user and session, starts FetchPicture and only then reports
 * success; RequestServerSideAccess answers an empty code while no session is stored. Calls that
 * cannot be sent are answered through Later, by way of the dispatcher, instead of inside the call.
 * Replies and delayed actions test the shared _alive flag first and do nothing once the object is
 * destroyed.
 */
#include "platform/social/LocalGamesServiceSdk.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/image/ImageDecoder.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

#include <nlohmann/json.hpp>

namespace platform::social {

LocalGamesServiceSdk::LocalGamesServiceSdk(dispatch::MainThreadDispatcher& dispatcher, std::string serverUrl)
    : _dispatcher(dispatcher), _serverUrl(std::move(serverUrl)) {
    while (!_serverUrl.empty() && _serverUrl.back() == '/') _serverUrl.pop_back();
    _usable = !_serverUrl.empty() && net::IsSecureOrLoopback(_serverUrl);
    if (_usable) _http = std::make_unique<net::HttpClient>(_dispatcher);
}

LocalGamesServiceSdk::~LocalGamesServiceSdk() { *_alive = false; }

template <class F>
void LocalGamesServiceSdk::Later(F action) {
    // The weak reference lets a queued action outlive this object: an expired flag and a false one
    // both drop it.
    _dispatcher.Enqueue([alive = std::weak_ptr<bool>(_alive), action = std::move(action)]() mutable {
        if (auto live = alive.lock(); live && *live) action();
    });
}

void LocalGamesServiceSdk::Authenticate(std::function<void(bool)> callback) {
    if (!_usable || !_activated) {
        Later([callback = std::move(callback)] { callback(false); });
        return;
    }
    auto request = net::HttpRequest::Post(_serverUrl + "/social/games/sign_in", "{}", "application/json");
    request.SetTimeoutSeconds(kTimeoutSeconds);
    _http->Send(std::move(request), [this, alive = std::weak_ptr<bool>(_alive),
                                     callback = std::move(callback)](const net::HttpResponse& response) {
        if (auto live = alive.lock(); !live || !*live) return;
        auto parsed = response.IsSuccess() ? json::TryParse(response.Body()) : std::nullopt;
        // On a non-const object, operator[] adds a null for a missing key, so an absent
        // "player_id" or "session" simply fails is_string.
        const bool granted = parsed && parsed->is_object() && !parsed->value("cancelled", false) &&
                             (*parsed)["player_id"].is_string() && (*parsed)["session"].is_string();
        if (!granted) {
            callback(false);
            return;
        }
        // Must be stored before FetchPicture, which sends it as the bearer token. A refused
        // sign-in returns earlier and leaves the previous user and session in place.
        _session = (*parsed)["session"].get<std::string>();
        _user = GamesLocalUser{true, (*parsed)["player_id"].get<std::string>(), parsed->value("display_name", std::string()),
                               nullptr};
        FetchPicture();
        callback(true);
    });
}

void LocalGamesServiceSdk::FetchPicture() {
    auto request = net::HttpRequest::Get(_serverUrl + "/social/games/avatar");
    request.SetTimeoutSeconds(kTimeoutSeconds);
    request.SetMaxBodyBytes(4 * 1024 * 1024);
    request.SetHeader("Authorization", "Bearer " + _session);
    // The id is captured so that a picture arriving after another player has signed in is dropped.
    _http->Send(std::move(request), [this, alive = std::weak_ptr<bool>(_alive), id = _user.id](const net::HttpResponse& response) {
        if (auto live = alive.lock(); !live || !*live) return;
        if (!response.IsSuccess() || _user.id != id) return;
        try {
            _user.image = std::make_shared<image::Texture2D>(image::DecodePngOrJpeg(response.Body(), 1024));
        } catch (const image::ImageDecodeError&) {
            // No picture then: the player keeps the one he has.
        }
    });
}

void LocalGamesServiceSdk::RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> callback) {
    if (!_usable || _session.empty()) {
        Later([callback = std::move(callback)] { callback(std::string()); });
        return;
    }
    nlohmann::json body = {{"force_refresh", forceRefreshToken}};
    auto request = net::HttpRequest::Post(_serverUrl + "/social/games/server_code", body.dump(), "application/json");
    request.SetTimeoutSeconds(kTimeoutSeconds);
    request.SetHeader("Authorization", "Bearer " + _session);
    _http->Send(std::move(request), [alive = std::weak_ptr<bool>(_alive),
                                     callback = std::move(callback)](const net::HttpResponse& response) {
        if (auto live = alive.lock(); !live || !*live) return;
        auto parsed = response.IsSuccess() ? json::TryParse(response.Body()) : std::nullopt;
        std::string code;
        // {"code":"abc"} yields "abc"; a failed request, a non-object reply or {"code":5} leaves
        // the code empty, and the callback still runs.
        if (parsed && parsed->is_object() && (*parsed)["code"].is_string()) code = (*parsed)["code"].get<std::string>();
        callback(code);
    });
}

}  // namespace platform::social
