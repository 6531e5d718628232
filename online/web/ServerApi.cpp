/*
 * Builds signed-in connections and guards account calls with them. The From... sign-ins get a
 * token promise from UserInternal and pass it to Connect, which turns the token into a ServerApi;
 * a failed sign-in therefore rejects without a connection ever being made. Instance calls hand the
 * stored runner, address and token back to UserInternal. The context check depends on
 * SetGameManager having been called first, since a new connection has no game manager.
 */
#include "online/web/ServerApi.h"

#include "core/text/EnumInfo.h"
#include "online/backend/ServerApiContextException.h"
#include "online/web/UserInternal.h"

namespace online {

ServerApi::ServerApi(platform::engine::Behaviour& asyncManager, std::string url, std::string accessToken)
    : _accessToken(std::move(accessToken)), _asyncManager(&asyncManager), _url(std::move(url)) {}

ServerApi ServerApi::FromAccessToken(platform::engine::Behaviour& asyncManager, std::string url,
                                     std::string accessToken) {
    return ServerApi(asyncManager, std::move(url), std::move(accessToken));
}

namespace {

// Shared last step of the sign-ins. The reference is turned into a pointer and the address is
// copied because the continuation runs after this call has returned; the runner must still exist
// when the connection is used.
ServerApi::Promise<ServerApi> Connect(platform::engine::Behaviour& runner, const std::string& url,
                                      ServerApi::Promise<std::string> token) {
    platform::engine::Behaviour* held = &runner;
    return token.Then([held, url](const std::string& accessToken) { return ServerApi(*held, url, accessToken); });
}

}  // namespace

ServerApi::Promise<ServerApi> ServerApi::FromLoginPassword(platform::engine::Behaviour& asyncManager,
                                                           const std::string& url, const std::string& login,
                                                           const std::string& password) {
    return Connect(asyncManager, url, UserInternal::Authentication(asyncManager, url, login, password));
}

ServerApi::Promise<ServerApi> ServerApi::FromSteamUserToken(platform::engine::Behaviour& asyncManager,
                                                            const std::string& url, const std::string& userId,
                                                            const std::string& accessToken) {
    return Connect(asyncManager, url, UserInternal::AuthenticationSteam(asyncManager, url, userId, accessToken));
}

ServerApi::Promise<ServerApi> ServerApi::FromFacebookUserToken(platform::engine::Behaviour& asyncManager,
                                                               const std::string& url, const std::string& userId,
                                                               const std::string& accessToken) {
    return Connect(asyncManager, url, UserInternal::AuthenticationFacebook(asyncManager, url, userId, accessToken));
}

ServerApi::Promise<ServerApi> ServerApi::FromGooglePlayUserToken(platform::engine::Behaviour& asyncManager,
                                                                 const std::string& url, const std::string& userId,
                                                                 const std::string& accessToken) {
    return Connect(asyncManager, url, UserInternal::AuthenticationGooglePlay(asyncManager, url, userId, accessToken));
}

ServerApi::Promise<ServerApi> ServerApi::FromGameCenterUserToken(platform::engine::Behaviour& asyncManager,
                                                                 const std::string& url, const std::string& userId,
                                                                 const std::string& accessToken) {
    return Connect(asyncManager, url, UserInternal::AuthenticationGameCenter(asyncManager, url, userId, accessToken));
}

ServerApi::Promise<void> ServerApi::SaveDataMigrated(bool flag) const {
    return UserInternal::SaveDataMigrated(*_asyncManager, _url, _accessToken, flag);
}

// The continuation holds a copy of this connection, so the original may be gone by the time the
// reply arrives. The copy also fixes which game manager is asked: a later SetGameManager on the
// original does not reach a request already under way.
ServerApi::Promise<std::string> ServerApi::GetSaveData() const {
    ServerApi self = *this;
    return UserInternal::GetSaveData(*_asyncManager, _url, _accessToken).Then([self](const std::string& save) {
        // The state is checked when the save arrives, not when it was requested. A player who has
        // left the menu meanwhile gets a rejection instead of the save.
        return self.CheckContext(save);
    });
}

// Passing null clears the manager and turns the context check off again.
void ServerApi::SetGameManager(app::GameManager* gameManager) {
    _gameManager = platform::engine::ObjectRef<app::GameManager>(gameManager);
    _hasGameManager = gameManager != nullptr;
}

void ServerApi::CheckContext() const {
    // The flag tells whether a manager was ever set, the reference whether it still lives; either
    // one missing lets the call pass.
    if (!_hasGameManager || _gameManager.Get() == nullptr) return;
    const save::GameState state = _gameManager->GetCurrentState();
    if (state == save::GameState::Empty || state == save::GameState::Menu) return;
    throw ServerApiContextException("ServerApi context exception, expecting Menu state, not " +
                                    core::EnumToString(state));
}

}  // namespace online
