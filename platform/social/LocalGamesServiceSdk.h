#pragma once
// The platform games service's SDK over its local stand-in (server/social,
// "/social/games/..."), for the desktop game and tests. Authenticate signs
// in (the service's dialog answers as the stand-in is told); the local
// user's picture is then fetched in the background and appears in
// localUser().image when it has arrived. Server codes are asked with the
// sign-in's session; an address that is not https or http to this machine
// makes every sign-in fail. No code or session is ever logged.

#include "platform/social/GamesServiceSdk.h"

#include <memory>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::net {
class HttpClient;
}

namespace platform::social {

class LocalGamesServiceSdk final : public IGamesServiceSdk {
public:
    static constexpr int kTimeoutSeconds = 15;

    LocalGamesServiceSdk(dispatch::MainThreadDispatcher& dispatcher, std::string serverUrl);
    ~LocalGamesServiceSdk() override;

    void Activate(bool debugLog) override {
        _activated = true;
        _debugLog = debugLog;
    }
    bool IsActivated() const override { return _activated; }
    bool DebugLog() const { return _debugLog; }
    const GamesLocalUser& localUser() const override { return _user; }
    void Authenticate(std::function<void(bool)> callback) override;
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> callback) override;

private:
    void FetchPicture();
    template <class F>
    void Later(F action);

    dispatch::MainThreadDispatcher& _dispatcher;
    std::string _serverUrl;
    std::unique_ptr<net::HttpClient> _http;
    bool _usable = false;
    bool _activated = false;
    bool _debugLog = false;
    GamesLocalUser _user;
    std::string _session;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::social
