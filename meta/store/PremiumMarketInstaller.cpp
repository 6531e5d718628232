/*
 * Wires the store into the dependency container: its signals, the purchase service, the receipt
 * check, the purchase wrapper and the market itself. The purchase service is a client of the local
 * store, built from the installer's settings and kept together with the credential store it uses.
 * Other classes reach that client through the IPurchasingService binding, which hands out a
 * reference into the one StorePurchasing object. The market takes the wrapper and the receipt
 * validator by reference in its constructor, so the container must be able to supply both when it
 * builds the market.
 */
#include "meta/store/PremiumMarketInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/economy/wallet/EconomicSystem.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "meta/store/PremiumMarket.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/purchases/BackendReceiptValidator.h"
#include "meta/store/purchases/InAppManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"
#include "platform/purchases/LocalStorePurchasing.h"
#include "platform/storage/CredentialStore.h"

#include <memory>
#include <stdexcept>

namespace meta {

namespace {

// The store account outlives a run only with a data folder.
std::unique_ptr<platform::storage::CredentialStore> OpenStoreCredentials() {
    const auto& folder = platform::engine::Application::persistentDataPath();
    if (folder.empty()) return nullptr;
    // A failure to open the credentials is logged and ends in nullptr, the same result as an empty
    // folder, so it does not stop the purchase service from being built.
    try {
        return platform::storage::CredentialStore::OpenOrStartFresh(folder /
                                                                    platform::storage::CredentialStore::DefaultFolderName);
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[PremiumMarket] The store account is kept for this run only: ") + error.what());
        return nullptr;
    }
}

// The local store's client with the credential store it keeps its account in.
class StorePurchasing final {
public:
    // The credentials are opened before the host check, and a missing host then throws
    // std::logic_error out of the resolve that asked for this object.
    explicit StorePurchasing(const PremiumMarketInstallerSettings& settings) : _credentials(OpenStoreCredentials()) {
        platform::engine::Host* host = platform::engine::Host::TryCurrent();
        if (!host) throw std::logic_error("the purchase service needs the engine host");
        platform::purchases::LocalStoreSettings store;
        store.StoreUrl = settings.StoreUrl;
        store.Country = settings.Country;
        store.PollSeconds = settings.PollSeconds;
        store.TimeoutSeconds = settings.TimeoutSeconds;
        _service = std::make_unique<platform::purchases::LocalStorePurchasing>(
            host->Dispatcher(), store, platform::engine::Application::identifier(), _credentials.get());
    }
    platform::purchases::LocalStorePurchasing& Service() { return *_service; }

private:
    // Must stay declared before _service, which holds a raw pointer to it: members are destroyed
    // in reverse order, so the service goes first.
    std::unique_ptr<platform::storage::CredentialStore> _credentials;
    std::unique_ptr<platform::purchases::LocalStorePurchasing> _service;
};

}  // namespace

void PremiumMarketInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<PremiumMarketInitializedSignal>();
    container.DeclareSignal<PremiumMarketUpdatedSignal>();
    container.DeclareSignal<PremiumMarketIAPPurchaseSignal>();
    container.DeclareSignal<DefereedProductAdded>();

    const PremiumMarketInstallerSettings settings = Settings();
    // The settings are captured by value because the lambda can run after this method has returned
    // and its local is gone.
    container.Bind<StorePurchasing>().FromMethod([settings] { return std::make_unique<StorePurchasing>(settings); }).AsSingle();
    // This binding owns nothing: the service lives as long as the single StorePurchasing.
    container.Bind<platform::purchases::IPurchasingService>()
        .FromMethod([](platform::di::DiContainer& c) -> platform::purchases::IPurchasingService& {
            return c.Resolve<StorePurchasing>().Service();
        })
        .AsSingle();
    container.Bind<IReceiptValidator>().To<BackendReceiptValidator>().AsSingle();
    container.Bind<InAppManager>().FromNewComponentOnNewGameObject().WithGameObjectName("InAppManager").AsSingle().NonLazy();
    // One instance stands behind all the market's interfaces, so they share its product tables and
    // deferred purchases.
    container.BindInterfacesAndSelfTo<PremiumMarket>().AsSingle().NonLazy();
}

}  // namespace meta
