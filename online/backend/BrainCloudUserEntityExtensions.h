#pragma once
// The player's own entities as promises, as far as the sign-ins need them:
// listing and creating the cloud save entity "save_data", whose data is
// {"forceUse": false, "saveData": <the save's JSON object>}. Failures of the
// backend reject with BrainCloudFailureException, an unreadable reply or save
// text with the reader's exception.

#include "online/backend/records/SaveDataDescription.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace online {

class BackendClient;

class BrainCloudUserEntityExtensions {
public:
    // The raw reply text of the create; the access rule lets others read it.
    static platform::promise::Promise<std::string> EntityCreatePromise(BackendClient& client,
                                                                       const std::string& entityType,
                                                                       const std::string& dataJson);
    // The new entity's id.
    static platform::promise::Promise<std::string> SaveDataCreatePromise(BackendClient& client,
                                                                         const std::string& saveJson);
    static platform::promise::Promise<std::string> EntityListPromise(BackendClient& client,
                                                                     const std::string& entityType);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise(BackendClient& client);
    // Replaces the entity's data whatever its version; no access rule.
    static platform::promise::Promise<void> EntityUpdatePromise(BackendClient& client, const std::string& entityId,
                                                                const std::string& entityType,
                                                                const std::string& dataJson);
    static platform::promise::Promise<void> SaveDataUpdatePromise(BackendClient& client, const std::string& entityId,
                                                                  const std::string& saveJson);
    // The entities of the profile that owns an outside identity (the script
    // "entity/entity_get_external"; the backend asks for a proven conflict).
    static platform::promise::Promise<std::string> EntityListByAuthPromise(BackendClient& client,
                                                                           const std::string& externalId,
                                                                           const std::string& authType,
                                                                           const std::string& entityType);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchByAuthPromise(
        BackendClient& client, const std::string& externalId, const std::string& authType);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchFacebookPromise(
        BackendClient& client, const std::string& externalId);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchSteamPromise(
        BackendClient& client, const std::string& externalId);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchGooglePlayPromise(
        BackendClient& client, const std::string& externalId);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchGameCenterPromise(
        BackendClient& client, const std::string& externalId);
    static platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchApplePromise(
        BackendClient& client, const std::string& externalId);
};

}  // namespace online
