#pragma once
// The web service's account requests. Each takes the runner and the base
// address (no trailing slash), posts its fields in the order the service
// documents, "api_version" 3 included, and reads the reply (WebQuery). The
// sign-ins resolve with the access token of a validated reply.

#include "platform/promise/Promise.h"

#include <string>

namespace platform::engine {
class Behaviour;
}

namespace online {

class UserInternal {
public:
    using Runner = platform::engine::Behaviour;
    template <class T>
    using Promise = platform::promise::Promise<T>;

    static Promise<std::string> Register(Runner& runner, const std::string& url, const std::string& login,
                                         const std::string& password, const std::string& name,
                                         const std::string& language);
    static Promise<std::string> Authentication(Runner& runner, const std::string& url, const std::string& login,
                                               const std::string& password);
    static Promise<std::string> AuthenticationSteam(Runner& runner, const std::string& url, const std::string& userId,
                                                    const std::string& accessToken);
    static Promise<std::string> AuthenticationFacebook(Runner& runner, const std::string& url,
                                                       const std::string& userId, const std::string& accessToken);
    static Promise<std::string> AuthenticationGooglePlay(Runner& runner, const std::string& url,
                                                         const std::string& userId, const std::string& accessToken);
    static Promise<std::string> AuthenticationGameCenter(Runner& runner, const std::string& url,
                                                         const std::string& userId, const std::string& accessToken);
    static Promise<void> SaveDataMigrated(Runner& runner, const std::string& url, const std::string& accessToken,
                                          bool migrated);
    // Asked gzip-compressed; the save as text.
    static Promise<std::string> GetSaveData(Runner& runner, const std::string& url, const std::string& accessToken);
};

}  // namespace online
