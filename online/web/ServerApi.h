#pragma once
// One signed-in connection to the web service: the access token, the runner
// its requests run on, the base address and, for the context check, the game
// manager (weakly held; none or a destroyed one passes every check). A plain
// value: copies share nothing but the runner.

#include "app/flow/GameManager.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/promise/Promise.h"

#include <string>

namespace platform::engine {
class Behaviour;
}

namespace online {

class ServerApi {
public:
    static constexpr int ApiVersion = 3;
    template <class T>
    using Promise = platform::promise::Promise<T>;

    ServerApi(platform::engine::Behaviour& asyncManager, std::string url, std::string accessToken);
    static ServerApi FromAccessToken(platform::engine::Behaviour& asyncManager, std::string url,
                                     std::string accessToken);
    static Promise<ServerApi> FromLoginPassword(platform::engine::Behaviour& asyncManager, const std::string& url,
                                                const std::string& login, const std::string& password);
    static Promise<ServerApi> FromSteamUserToken(platform::engine::Behaviour& asyncManager, const std::string& url,
                                                 const std::string& userId, const std::string& accessToken);
    static Promise<ServerApi> FromFacebookUserToken(platform::engine::Behaviour& asyncManager, const std::string& url,
                                                    const std::string& userId, const std::string& accessToken);
    static Promise<ServerApi> FromGooglePlayUserToken(platform::engine::Behaviour& asyncManager,
                                                      const std::string& url, const std::string& userId,
                                                      const std::string& accessToken);
    static Promise<ServerApi> FromGameCenterUserToken(platform::engine::Behaviour& asyncManager,
                                                      const std::string& url, const std::string& userId,
                                                      const std::string& accessToken);

    Promise<void> SaveDataMigrated(bool flag) const;
    // The older save, then the context check.
    Promise<std::string> GetSaveData() const;
    const std::string& GetAccessToken() const { return _accessToken; }
    const std::string& GetUrl() const { return _url; }
    void SetGameManager(app::GameManager* gameManager);

    // Throws ServerApiContextException "ServerApi context exception, expecting
    // Menu state, not <state>" when a live game manager is in neither Empty
    // nor Menu.
    void CheckContext() const;
    template <class T>
    T CheckContext(T value) const {
        CheckContext();
        return value;
    }

private:
    std::string _accessToken;
    platform::engine::Behaviour* _asyncManager;
    std::string _url;
    platform::engine::ObjectRef<app::GameManager> _gameManager;
    bool _hasGameManager = false;
};

}  // namespace online
