/*
 * Runs the start-up of the asset system and the reload of its content catalog as coroutines that
 * poll operation handles until they are done, and reports the outcome through promises. Initialize
 * starts the first coroutine, which settles the promise held since construction. ChangeS3Server
 * puts a fresh promise in its place and hands CatalogRoutine two callbacks that settle it. Code
 * that asks for the promise therefore waits for whichever operation was current when it asked. The
 * initialized flag follows the first promise only, and Dispose clears it.
 */
#include "online/packs/AddressableManager.h"

#include "app/access/SDKAvailabilityManager.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"

#include <algorithm>
#include <cctype>

namespace online {

namespace {

// Null is answered before ErrorText is called, so a failed operation that carries no exception
// still gives a readable log line.
std::string ManagerErrorText(std::exception_ptr error) {
    return error == nullptr ? std::string("no exception") : platform::promise::ErrorText(error, "unknown exception");
}

std::string StatusName(platform::assets::AsyncOperationStatus status) {
    switch (status) {
        case platform::assets::AsyncOperationStatus::Succeeded: return "Succeeded";
        case platform::assets::AsyncOperationStatus::Failed: return "Failed";
        default: return "None";
    }
}

}  // namespace

// Any value other than Amazon gives "GCDN". CatalogRoutine builds the catalog file name from this
// text, so changing it changes which file is loaded.
const char* CdnTypeName(CdnType type) { return type == CdnType::Amazon ? "Amazon" : "GCDN"; }

AddressableManager::AddressableManager(app::AsyncManager& asyncManager, platform::signals::SignalBus& signalBus,
                                       IABTestManager* abTestManager,
                                       app::SDKAvailabilityManager* sdkAvailabilityManager,
                                       save::ISaveManager* saveManager, std::string amazonCatalogName,
                                       platform::assets::IRemoteAssetSystem& assets)
    : _asyncManager(asyncManager),
      _abTestManager(abTestManager),
      _signalBus(signalBus),
      _sdkAvailabilityManager(sdkAvailabilityManager),
      _saveManager(saveManager),
      _amazonCatalogName(std::move(amazonCatalogName)),
      _assets(assets) {
    // The continuation holds the shared flag and not the manager, so it can still run after the
    // manager is gone.
    std::shared_ptr<bool> initialized = _isInitialized;
    _promiseApi
        .Then([initialized] {
            core::LogSystem::Debug("[AddressableManager] Addressables initialized");
            *initialized = true;
        })
        .Catch([](std::exception_ptr error) { core::LogSystem::Debug("[AddressableManager] ", ManagerErrorText(error)); });
}

AddressableManager::~AddressableManager() { Dispose(); }

void AddressableManager::Initialize() {
    core::LogSystem::Debug("[AddressableManager] Testing the availability of the content delivery network");
    // A null availability manager counts as not available. The answer goes to the log and does not
    // affect the steps below.
    const bool gcdn = _sdkAvailabilityManager != nullptr &&
                      _sdkAvailabilityManager->GetSDKAvailability(app::SDKAvailabilityManager::SDKName::GCDN, false);
    core::LogSystem::Debug("[AddressableManager] GCDN available: ", gcdn ? "True" : "False");
    _asyncManager.StartRoutine(InitializeRoutine());
    // Zero means that no handler is registered, so a second Initialize without a Dispose between
    // them adds no second handler. The handler captures this and must be removed before the
    // manager dies.
    if (_exceptionHandler == 0) {
        _exceptionHandler = _assets.AddExceptionHandler(
            [this](const std::string& operation, std::exception_ptr error) { ExceptionHandler(operation, error); });
    }
}

void AddressableManager::Dispose() {
    if (_exceptionHandler != 0) _assets.RemoveExceptionHandler(_exceptionHandler);
    // Zeroing the token lets the destructor call Dispose again without removing the handler twice.
    _exceptionHandler = 0;
    *_isInitialized = false;
}

void AddressableManager::ExceptionHandler(const std::string& operation, std::exception_ptr error) {
    core::LogSystem::Debug("[AddressableManager] ", operation, ManagerErrorText(error));
}

platform::routines::Routine AddressableManager::InitializeRoutine() {
    // Taken before the wait, so the routine settles the promise it began with even if
    // ChangeS3Server replaces the member meanwhile. After the wait it uses locals only.
    platform::promise::Promise<void> ready = _promiseApi;
    // In the editor the promise resolves without InitializeAsync being called.
    if (platform::engine::Application::isEditor()) {
        ready.Resolve();
        co_return;
    }
    core::LogSystem::Debug("[AddressableManager] Initialization start");
    auto init = _assets.InitializeAsync();
    auto initDone = [init] { return init.IsDone(); };
    co_await platform::routines::WaitUntil(initDone);
    core::LogSystem::Debug("[AddressableManager] Initialization end: ", StatusName(init.Status()));
    if (ready.IsPending()) ready.Resolve();
}

// The new promise is stored before the routine starts, so later callers of GetAddressables wait
// for the reload, while those already chained stay on the old promise.
void AddressableManager::ChangeS3Server() {
    core::LogSystem::Debug("[AddressableManager] Reset catalog");
    platform::promise::Promise<void> promise;
    _promiseApi = promise;
    // Both callbacks hold this call's promise by value, so overlapping reloads each settle their
    // own.
    _asyncManager.StartRoutine(CatalogRoutine(
        [promise] {
            core::LogSystem::Debug("[AddressableManager] New content catalog loaded");
            if (promise.IsPending()) promise.Resolve();
        },
        [promise](platform::assets::AssetHandle<bool> handle) {
            core::LogSystem::Debug("[AddressableManager] New content catalog failed to load");
            core::LogSystem::Debug("[AddressableManager] ", ManagerErrorText(handle.OperationException()));
            if (promise.IsPending()) {
                // The rejection carries a fixed text; the underlying cause is found in the log
                // line above.
                promise.Reject(AddressablesServerChangedException("Change S3 server for ab test^ fail reload catalog"));
            }
        }));
}

// Calls exactly one of the two callbacks, once. Only the catalog load can lead to fail: a check
// that does not succeed counts as no updates, and the status of the update itself is logged
// without changing the outcome.
platform::routines::Routine AddressableManager::CatalogRoutine(
    std::function<void()> success, std::function<void(platform::assets::AssetHandle<bool>)> fail) {
    core::LogSystem::Debug("[AddressableManager] Catalog load start");
    std::string network = CdnTypeName(_currentCdn);
    // The unsigned char parameter matters because tolower is undefined for negative values. "GCDN"
    // becomes "gcdn", which gives "catalog_gcdn.json".
    std::transform(network.begin(), network.end(), network.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string file = "catalog_" + network + ".json";
    const std::string path = (platform::engine::Application::streamingAssetsPath() / file).string();
    core::LogSystem::Debug("[AddressableManager] Clear catalogs");
    // Cleared before the load, so entries of the previous catalog do not stay beside the new ones.
    // A failed load does not put them back.
    _assets.ClearResourceLocators();
    core::LogSystem::Debug("[AddressableManager] Catalog ", file);
    auto load = _assets.LoadContentCatalogAsync(path);
    auto loadDone = [load] { return load.IsDone(); };
    co_await platform::routines::WaitUntil(loadDone);
    // A failed load ends the reload: there is no catalog to check for updates.
    if (load.Status() != platform::assets::AsyncOperationStatus::Succeeded) {
        fail(load);
        co_return;
    }
    core::LogSystem::Debug("[AddressableManager] Catalog load status ", StatusName(load.Status()));
    auto check = _assets.CheckForCatalogUpdates();
    auto checkDone = [check] { return check.IsDone(); };
    co_await platform::routines::WaitUntil(checkDone);
    std::vector<std::string> updates;
    // The result is read only after success; otherwise the list stays empty and the routine ends
    // through the branch for no updates.
    if (check.Status() == platform::assets::AsyncOperationStatus::Succeeded) updates = check.Result();
    core::LogSystem::Debug("[AddressableManager] Catalog update check ", StatusName(check.Status()));
    for (const std::string& id : updates) core::LogSystem::Debug("[AddressableManager] Catalog to update ", id);
    if (updates.empty()) {
        success();
        co_return;
    }
    core::LogSystem::Debug("[AddressableManager] Catalog update start");
    auto update = _assets.UpdateCatalogs(updates);
    auto updateDone = [update] { return update.IsDone(); };
    co_await platform::routines::WaitUntil(updateDone);
    core::LogSystem::Debug("[AddressableManager] Catalog update ", StatusName(update.Status()));
    core::LogSystem::Debug("[AddressableManager] Catalog update released");
    success();
}

}  // namespace online
