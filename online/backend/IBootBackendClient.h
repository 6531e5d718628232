#pragma once
// The backend calls the boot makes before any container exists.
//
// AuthenticateAnonymous signs the device in and resolves with the user's
// description (currentAuthType Anonymous), or rejects. SaveDataSearchPromise
// lists the user's "save_data" entities (empty when none). SaveDataCreatePromise
// creates one from the profile JSON (sent as {"forceUse": false, "saveData":
// <the profile as an object>}) and resolves with its id. Promises settle on
// the main thread; a call may also never settle (no network), so callers
// bound their waits.

#include "online/backend/AuthenticationDescription.h"
#include "online/backend/SaveDataDescription.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace online {

class IBootBackendClient {
public:
    virtual ~IBootBackendClient() = default;
    virtual platform::promise::Promise<AuthenticationDescription> AuthenticateAnonymous() = 0;
    virtual platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise() = 0;
    virtual platform::promise::Promise<std::string> SaveDataCreatePromise(const std::string& profileJson) = 0;
};

}  // namespace online
