#pragma once
// The social network's SDK over the local stand-in of the network
// (server/social, "/social/network/..."), for the desktop game and tests.
// An address that is neither https nor http to this machine leaves it
// uninitialised (every log-in and query then fails with that reason); a
// usable one counts as initialised from construction, as the SDK on a phone
// is once its start-up has run. No token is ever logged or put in an error.

#include "platform/social/SocialNetworkSdk.h"

#include <memory>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::net {
class HttpClient;
}

namespace platform::social {

class LocalSocialNetworkSdk final : public ISocialNetworkSdk {
public:
    static constexpr int kTimeoutSeconds = 15;
    static constexpr int kMaxPictureSide = 1024;

    LocalSocialNetworkSdk(dispatch::MainThreadDispatcher& dispatcher, std::string serverUrl);
    ~LocalSocialNetworkSdk() override;

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return _token.has_value(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> callback) override;
    void LogOut() override { _token.reset(); }
    void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> callback) override;
    void ActivateApp() override { ++_activations; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { _advertiserTracking = enabled; }
    std::string GraphApiVersion() const override { return "v1.0-local"; }
    const social::AccessToken* CurrentAccessToken() const override { return _token ? &*_token : nullptr; }
    // Posts to "/social/network/app_events"; the answer is not read.
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                     const platform::json::Json* parameters) override;

    int Activations() const { return _activations; }
    bool AdvertiserTracking() const { return _advertiserTracking; }

private:
    dispatch::MainThreadDispatcher& _dispatcher;
    std::string _serverUrl;
    std::unique_ptr<net::HttpClient> _http;
    bool _initialized = false;
    std::optional<social::AccessToken> _token;
    int _activations = 0;
    bool _advertiserTracking = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::social
