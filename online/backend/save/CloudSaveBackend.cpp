/*
 * Passes save pushes and searches on to the backend facade and reads the stored profile id
 * straight from the backend client. A standard exception raised while reaching the facade becomes
 * a rejected promise, so callers have one way to handle failure.
 */
#include "online/backend/save/CloudSaveBackend.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/BrainCloudUserEntityExtensions.h"

#include <exception>

namespace online {

namespace {
using platform::promise::Promise;
using Saves = std::vector<SaveDataDescription>;
}  // namespace

CloudSaveBackend::CloudSaveBackend(platform::di::Lazy<BackendManager> backend) : _lazy(std::move(backend)) {}

CloudSaveBackend::CloudSaveBackend(BackendManager& backend) : _backend(&backend) {}

// A facade given by reference wins; _lazy is then not asked.
BackendManager& CloudSaveBackend::Facade() const {
    return _backend != nullptr ? *_backend : _lazy.Get();
}

Promise<void> CloudSaveBackend::PushSaveData(save::ISaveStorage& profile) {
    try {
        return Facade().PushSaveData(profile);
    } catch (const std::exception&) {
        return Promise<void>::Rejected(std::current_exception());
    }
}

Promise<Saves> CloudSaveBackend::SaveDataSearchPromise() {
    BackendManager* facade = nullptr;
    try {
        facade = &Facade();
    } catch (const std::exception&) {
        return Promise<Saves>::Rejected(std::current_exception());
    }
    // Chained on CurrentPromise, so the search waits until there is a client handle.
    return facade->CurrentPromise().Then([](const BackendManager::ClientHandle& handle) {
        return BrainCloudUserEntityExtensions::SaveDataSearchPromise(detail::Live(handle));
    });
}

std::string CloudSaveBackend::GetStoredProfileId() const {
    const BackendClient* client = BrainCloudInitializer::Wrapper.Get();
    return client != nullptr ? client->GetProfileId() : std::string();
}

}  // namespace online
