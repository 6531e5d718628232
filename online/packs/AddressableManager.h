#pragma once
// The single owner of the remote asset system's start-up. Initialize (by
// the container, once) starts the system's initialisation in a routine on
// the async manager and adds the manager's exception handler to the
// system's; the ready promise (GetAddressables) resolves when the
// initialisation has ended, whatever its outcome, and is never rejected: a
// failed start shows itself in the requests that follow. Every consumer
// chains its first request behind that promise. ChangeS3Server reloads the
// content catalog of the current network ("catalog_" + network + ".json" in
// the read-only data folder) behind a new promise, which a failed load
// rejects with AddressablesServerChangedException. Main thread only.

#include "online/packs/AddressablesExceptions.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"

#include <functional>
#include <string>

namespace app {
class AsyncManager;
class SDKAvailabilityManager;
}  // namespace app
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace online {

class IABTestManager;

enum class CdnType : int { Amazon = 0, GCDN = 1 };
const char* CdnTypeName(CdnType type);

class AddressableManager final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager&, platform::signals::SignalBus&, IABTestManager*,
                                        app::SDKAvailabilityManager*, save::ISaveManager*,
                                        platform::di::Id<"AmazonBundleCatalogName", std::string>,
                                        platform::assets::IRemoteAssetSystem&>;
    AddressableManager(app::AsyncManager& asyncManager, platform::signals::SignalBus& signalBus,
                       IABTestManager* abTestManager, app::SDKAvailabilityManager* sdkAvailabilityManager,
                       save::ISaveManager* saveManager, std::string amazonCatalogName,
                       platform::assets::IRemoteAssetSystem& assets);
    ~AddressableManager() override;

    void Initialize() override;
    void Dispose() override;

    const platform::promise::Promise<void>& GetAddressables() const { return _promiseApi; }
    bool IsInitialized() const { return *_isInitialized; }
    CdnType CDN() const { return _currentCdn; }
    void ChangeS3Server();
    void ExceptionHandler(const std::string& operation, std::exception_ptr error);

private:
    platform::routines::Routine InitializeRoutine();
    platform::routines::Routine CatalogRoutine(std::function<void()> success,
                                               std::function<void(platform::assets::AssetHandle<bool>)> fail);

    app::AsyncManager& _asyncManager;
    IABTestManager* _abTestManager;
    platform::signals::SignalBus& _signalBus;
    app::SDKAvailabilityManager* _sdkAvailabilityManager;
    save::ISaveManager* _saveManager;
    std::string _amazonCatalogName;
    platform::promise::Promise<void> _promiseApi;
    std::shared_ptr<bool> _isInitialized = std::make_shared<bool>(false);
    CdnType _currentCdn = CdnType::GCDN;
    platform::assets::IRemoteAssetSystem& _assets;
    int _exceptionHandler = 0;
};

}  // namespace online
