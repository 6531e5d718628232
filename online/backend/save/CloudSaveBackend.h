#pragma once
// The save system's way to the hosted backend (online::ISaveBackend): the
// pushes and the save list go through the backend facade, BackendManager;
// the stored profile id is the backend client's, kept from the device's
// last sign-in.
//
// The save manager is built before the facade (the facade needs it), so the
// facade is reached on first use: the first push or list, after the project
// context is built. In a context without the facade both reject with the
// container's error. GetStoredProfileId needs no facade and may be asked
// while the save manager is being built ("" before any sign-in, or without
// a backend client).

#include "online/backend/ISaveBackend.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

namespace online {

class BackendManager;

class CloudSaveBackend final : public ISaveBackend {
public:
    using Inject = platform::di::Inject<platform::di::Lazy<BackendManager>>;
    explicit CloudSaveBackend(platform::di::Lazy<BackendManager> backend);
    // Over a facade made outside a container.
    explicit CloudSaveBackend(BackendManager& backend);

    platform::promise::Promise<void> PushSaveData(save::ISaveStorage& profile) override;
    platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise() override;
    std::string GetStoredProfileId() const override;

private:
    BackendManager& Facade() const;

    platform::di::Lazy<BackendManager> _lazy;
    BackendManager* _backend = nullptr;
};

}  // namespace online
