#pragma once
// What the save system needs of the hosted backend.
//
// PushSaveData uploads the profile in its present state into the player's
// cloud save entity "save_data" ("forceUse" false): created, with the text
// of save::ValidatedSaveText, when the log-in knows no save entity yet, and
// updated otherwise, both with the same validated text. A team id in the
// profile that holds no '-' is cleared in the profile first. The promise ends
// once: resolved when the save landed; rejected when a social identity is
// being attached ("[BackendManager] Identity attach at process, save push not
// allowed"), when the backend connection fails and when the upload failed,
// so the caller keeps its need for a push.
//
// SaveDataSearchPromise lists the player's save entities (empty when none);
// rejects on a backend failure. GetStoredProfileId is the profile id of the
// device's last log-in ("" when none). All promises settle on the main thread.

#include "online/backend/records/SaveDataDescription.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace save {
class ISaveStorage;
}

namespace online {

class ISaveBackend {
public:
    virtual ~ISaveBackend() = default;
    virtual platform::promise::Promise<void> PushSaveData(save::ISaveStorage& profile) = 0;
    virtual platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise() = 0;
    virtual std::string GetStoredProfileId() const = 0;
};

}  // namespace online
