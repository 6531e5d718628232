#pragma once
// The store: the one project-wide service through which the player buys
// products for real money. It holds the product tables (real-money products
// of economy E1, whatever the player's group, or of the remote store patch;
// coin-priced products of the current economy; the store id prefixes),
// starts the cloud services and the purchase wrapper, turns the store's
// prices into the products' prices (in hundredths) and labels, runs plain
// and sale purchases, and records and grants each completed one
// (ProcessPurchasing): payer records, revenue in dollars, the contents with
// flying icons in the menu, PremiumMarketIAPPurchaseSignal. Deferred
// purchases, coin purchases and content grants belong to it too.
//
// Protocol (main thread only):
// - Made by the container (reads the tables, the profile's deferred
//   purchases and open sale purchases); Initialize subscribes, registers the
//   cheat and starts the start routine on AsyncManager; Dispose undoes it and
//   writes both lists back. Purchases are refused with NotInitialized until
//   PremiumMarketInitializedSignal.
// - A completed purchase is granted only after the backend checked its
//   receipt (IReceiptValidator), as the product the receipt names; then the
//   profile is saved, the transaction noted as granted, and the purchase
//   consumed at the store. A purchase whose check could not be made, or
//   whose grant failed, stays pending at the store and waits as a deferred
//   purchase; one already granted is consumed without a second grant.
// - Deferred purchases are applied one per menu scene load, oldest first.

#include "core/runtime/GameVersion.h"
#include "meta/store/BuyResultArgs.h"
#include "meta/store/IPremiumMarket.h"
#include "meta/store/IPremiumMarketShop.h"
#include "meta/store/PremiumProduct.h"
#include "meta/store/StoreRecords.h"
#include "meta/store/purchases/BuyRequestFailureReason.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "save/codecs/List.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class AsyncManager;
class IGameStateSource;
struct SceneLoadedSignal;
}  // namespace app
namespace core {
class LogSystem;
}
namespace devtools {
class ICheatSystem;
}
namespace fx {
class FXDroppableItemManager;
}
namespace online {
class INetworkManager;
class RemoteSettingsManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save
namespace ui {
class WindowManager;
}

namespace meta {

class CurrencyManager;
class EconomicSystem;
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEnergyManager;
class InAppManager;
class IReceiptValidator;
class ISaleManager;
struct DefereedProductAdded;
struct ReceiptCheck;

class PremiumMarket final : public IPremiumMarket,
                            public IPremiumMarketShop,
                            public platform::di::IInitializable,
                            public platform::di::IDisposable {
public:
    using ProductPtr = IPremiumMarketShop::ProductPtr;
    using Success = IPremiumMarketShop::Success;
    using Failure = IPremiumMarketShop::Failure;

    static constexpr const char* kCheatId = "font_currency_check";
    static constexpr const char* kCheatTextKey = "ui.windows.dev_menu.cheat.window.font_currency_check";
    // Menu loads at which a deferred purchase whose grant failed is tried
    // before it is kept aside ("defereed_products_kept").
    static constexpr int kDeferredTries = 3;
    static constexpr int kMaxFlyingIcons = 30;
    // Bounds of one grant entry (designer or remote data): coins or items,
    // and hours of infinite lives.
    static constexpr int kMaxGrantCount = 1000000;
    static constexpr int kMaxEnergyHours = 24 * 365;

    using Interfaces = platform::di::Interfaces<IPremiumMarket, IPremiumMarketShop, platform::di::IInitializable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<
        app::AsyncManager&, IBonusManager&, IBoosterManager&, ICoinManager&, fx::FXDroppableItemManager*,
        analytics::IGameAnalyticsGroup&, app::IGameStateSource&, core::GameVersion, InAppManager&,
        online::INetworkManager&, online::RemoteSettingsManager*, save::ISaveManager&, platform::signals::SignalBus&,
        ui::WindowManager*, IEnergyManager&, ISaleManager&, EconomicSystem&, devtools::ICheatSystem*,
        CurrencyManager&, IReceiptValidator&, core::LogSystem*>;
    PremiumMarket(app::AsyncManager& asyncManager, IBonusManager& bonusManager, IBoosterManager& boosterManager,
                  ICoinManager& coinManager, fx::FXDroppableItemManager* droppableItemManager,
                  analytics::IGameAnalyticsGroup& gameAnalyticsGroup, app::IGameStateSource& gameManager,
                  core::GameVersion gameVersion, InAppManager& inAppManager, online::INetworkManager& networkManager,
                  online::RemoteSettingsManager* remoteSettingsManager, save::ISaveManager& saveManager,
                  platform::signals::SignalBus& signalBus, ui::WindowManager* windowManager,
                  IEnergyManager& energyManager, ISaleManager& saleManager, EconomicSystem& economicSystem,
                  devtools::ICheatSystem* cheatSystem, CurrencyManager& currencyManager,
                  IReceiptValidator& receiptValidator, core::LogSystem* logSystem);
    ~PremiumMarket() override;
    PremiumMarket(const PremiumMarket&) = delete;
    PremiumMarket& operator=(const PremiumMarket&) = delete;

    void Initialize() override;
    void Dispose() override;

    bool IsInitialized() const override { return _isInitialized; }
    const std::vector<ProductPtr>& GetProducts() const override { return _products; }
    const std::vector<HardProduct>& GetHardProducts() const override { return _hardProducts; }
    // nullptr when none.
    PremiumProduct* GetProduct(const std::string& id) const;
    // Throws std::out_of_range when none. Nothing calls it.
    const HardProduct& GetHardProduct(const std::string& id) const;

    void PurchaseProduct(platform::engine::Vector3 position, const ProductPtr& product, Success success,
                         Failure failure) override;
    void PurchaseProduct(platform::engine::Vector3 position, const std::shared_ptr<SaleV2>& sale,
                         const std::shared_ptr<SaleManager::Sale>& saleProduct, bool fromMarket, Success success,
                         Failure failure) override;
    // Records and grants one completed purchase.
    void ProcessPurchasing(PremiumProduct& product, const BuyResultArgs& args, platform::engine::Vector3 position,
                           const std::string& saleName, bool fromMarket, bool deferred);

    // ---- deferred purchases, coin purchases, content grants ----
    void OnDeferredProductAdded(const DefereedProductAdded& signal);
    void OnSceneLoaded(const app::SceneLoadedSignal& signal);
    void DeferredProductApply(const BuyResultArgs& purchase);
    void ReceiveProduct(const PremiumProduct& product);
    void PurchaseHardProduct(platform::engine::Vector3 position, const PremiumProduct& product, Success success,
                             Success failure);
    void ProcessDlcPurchasing(const PremiumProduct& product, const std::string& contentId);

    const save::List<BuyResultArgs>& DefereedProducts() const { return _defereedProducts; }
    const std::vector<std::shared_ptr<SaleProductPair>>& SaleProductPairs() const { return _saleProductPairs; }
    // A deferred purchase being checked or granted.
    bool IsApplyingDeferred() const { return _applying.has_value(); }

private:
    // What a completed purchase is granted as: a plain product or an open
    // sale purchase (its pair).
    struct Granted {
        ProductPtr product;
        std::shared_ptr<SaleProductPair> pair;
        explicit operator bool() const { return product || pair; }
        PremiumProduct* Product() const;
        std::string SaleName() const;
    };
    // How a check and grant ended for its caller.
    enum class GrantEnd { Granted, AlreadyGranted, Pending, Refused, Unknown, Failed };
    using GrantDone = std::function<void(GrantEnd end, const Granted& what, const std::string& error)>;

    void Unsubscribe();
    void SetupProducts();
    void OnRemoteSettingsLoaded();
    // Each re-reads the tables and announces them.
    void OnLevelGroupChanged() { OnTablesChanged(); }
    void OnSaveReload() { OnTablesChanged(); }
    void OnABTestChanged() { OnTablesChanged(); }
    void OnTablesChanged();
    void StartInitialize();
    platform::routines::Routine _Initialize(std::shared_ptr<bool> alive);
    void InitializeGamingServices(std::shared_ptr<bool> done);
    void ApplyStoredPrices();
    void ApplyStorePrices();
    void LogProducts() const;
    void RegisterCheat();

    // The product or open sale purchase of the store-specific id ("lv_" +
    // the sale id for a sale product).
    Granted FindPurchased(const std::string& storeId) const;
    bool IsStoreIdOf(const std::string& productId, const std::string& storeId) const;
    // Checks the receipt, then grants it as `expected` when the receipt names
    // it (else as what the receipt names); `done` hears how it ended.
    void CheckAndGrant(const BuyResultArgs& args, Granted expected, platform::engine::Vector3 position,
                       bool fromMarket, bool deferred, GrantDone done);
    // The boosters and bonuses of a product into their managers; `granted`
    // hears each line given (its count and market icon).
    void GrantItems(const PremiumProduct& product, bool logEnds,
                    const std::function<void(int, const std::string&)>& granted);
    void GrantWithEffects(const PremiumProduct& product, platform::engine::Vector3 position);
    // Notes the transaction as granted, saves at once and consumes it.
    void FinishGrant(const BuyResultArgs& args);
    bool WasGranted(const std::string& transactionId) const;
    void Consume(const BuyResultArgs& args);
    void RemoveDeferred(const std::string& transactionId);
    // The deferred entry failed once more; past the bound it is kept aside.
    void DeferredFailed(const BuyResultArgs& args);
    void WriteDeferred();
    void WriteSalePairs();
    void RemovePair(const std::shared_ptr<SaleProductPair>& pair);
    void ShowResult(int state);
    void ReportError(const std::string& message);
    save::ISaveStorage* Profile() const;

    app::AsyncManager& _asyncManager;
    IBonusManager& _bonusManager;
    IBoosterManager& _boosterManager;
    ICoinManager& _coinManager;
    fx::FXDroppableItemManager* _droppableItemManager;
    analytics::IGameAnalyticsGroup& _gameAnalyticsGroup;
    app::IGameStateSource& _gameManager;
    core::GameVersion _gameVersion;
    InAppManager& _inAppManager;
    online::INetworkManager& _networkManager;
    online::RemoteSettingsManager* _remoteSettingsManager;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    ui::WindowManager* _windowManager;
    IEnergyManager& _energyManager;
    ISaleManager& _saleManager;
    EconomicSystem& _economicSystem;
    devtools::ICheatSystem* _cheatSystem;
    CurrencyManager& _currencyManager;
    IReceiptValidator& _receiptValidator;
    core::LogSystem* _log;

    bool _isInitialized = false;
    std::vector<ProductPtr> _products;
    std::vector<HardProduct> _hardProducts;
    save::List<BuyResultArgs> _defereedProducts;
    std::vector<std::shared_ptr<SaleProductPair>> _saleProductPairs;
    CustomStorePrefixes _customStorePrefixes;

    platform::routines::RoutineHandle _startRoutine;
    std::shared_ptr<bool> _startAlive;
    bool _disposed = false;
    // The deferred purchase in progress (its transaction) and the failed
    // grants of this run by transaction.
    std::optional<std::string> _applying;
    std::map<std::string, int> _failedGrants;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta
