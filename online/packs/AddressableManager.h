#pragma once
// Starts the remote asset system's initialisation when it is made and keeps
// its promise (_promiseApi): resolved when the system is ready, never
// rejected (a failed initialisation is logged and counts as ready, so that
// loads go on and fail on their own). The scene load step waits on it before
// every scene load.

#include "online/packs/IRemoteAssetSystem.h"
#include "platform/di/Inject.h"
#include "platform/log/Debug.h"
#include "platform/promise/Promise.h"

#include <exception>

namespace online {

class AddressableManager {
public:
    using Inject = platform::di::Inject<IRemoteAssetSystem&>;
    explicit AddressableManager(IRemoteAssetSystem& assets) {
        platform::promise::Promise<void> ready = _promiseApi;
        assets.InitializeAsync()
            .Then([ready]() mutable { ready.Resolve(); })
            .Catch([ready](std::exception_ptr error) mutable {
                platform::log::Debug::LogException(error, "[AddressableManager] initialisation failed");
                ready.Resolve();
            });
    }

    const platform::promise::Promise<void>& PromiseApi() const { return _promiseApi; }

private:
    platform::promise::Promise<void> _promiseApi;
};

}  // namespace online
