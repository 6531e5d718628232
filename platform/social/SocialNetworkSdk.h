#pragma once
// The social network's SDK as the game uses it: initialise, log in with read
// permissions (the network's dialog), log out, the logged-in and initialised
// states, graph queries, app activation, advertiser tracking and app events.
//
// Protocol: main thread only; every callback runs later on the main thread,
// once, never inside the call that started it. A log-in that grants access
// holds its access token until LogOut or the next log-in. Graph queries go
// out with the held token; the reply carries the error text, the raw text,
// the parsed object (when the reply is one) and, for pictures, the image.

#include "platform/image/Texture2D.h"
#include "platform/json/JsonFwd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

struct AccessToken {
    std::string TokenString;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t ExpirationTime = 0;
    std::vector<std::string> Permissions;
    std::string UserId;
};

struct LoginResult {
    bool Cancelled = false;
    std::string Error;
    std::string RawResult;
    std::optional<social::AccessToken> AccessToken;
};

enum class HttpMethod : int { GET = 0, POST = 1, DELETE = 2 };

struct GraphResult {
    std::string Error;
    bool Cancelled = false;
    std::string RawResult;
    // The reply as an object, when it is one.
    std::shared_ptr<const platform::json::Json> ResultDictionary;
    // A picture reply, decoded.
    std::shared_ptr<const image::Texture2D> Texture;
};

class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> callback) = 0;
    virtual void LogOut() = 0;
    // `query` is a graph path with its query text ("/me?fields=id,name").
    virtual void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> callback) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual std::string GraphApiVersion() const = 0;
    // The held token, or nullptr.
    virtual const social::AccessToken* CurrentAccessToken() const = 0;
    // One app event for the network's app-event log: its name, an optional
    // value to sum and its parameters (an object, or nullptr for none).
    // Sent without waiting; nothing is queued or retried, and an SDK that is
    // not initialised drops it.
    virtual void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                             const platform::json::Json* parameters) = 0;
};

}  // namespace platform::social
