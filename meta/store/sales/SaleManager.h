#pragma once
// Runs the timed sales: the player's sale records ("sale_v4"), the check that
// starts a new sale (on each entry into the menu and when the configuration
// arrives), the product on offer, closing by time, purchase and refusal, the
// sale products' store prices and the custom sales' art.
//
// Protocol (main thread; one project-wide instance made at once by
// SaleManagerInstaller; the container initialises, ticks and disposes it):
// - Initialize reads the records (products without an economy group are
//   dropped), picks the active sale, starts the restore check, loads the
//   active custom sale's art, fetches "sale_v2_<variant>.json" once through
//   the cached download, subscribes the menu, pause and purchase signals and
//   registers the "sale_skip" and "sale_reset_time_between" cheats.
// - CheckForStarting runs CheckSales on AsyncManager: one at a time; it may
//   start a sale, refreshes the prices and fires SaleManagerUpdatedSignal one
//   frame later. The configuration held is never changed by a check.
// - Tick closes a shown, not momentary, finished sale once a second.
// - Art ids become device files only through SaleCustomArt::ArtFileName, in
//   the art folder (kArtFolder) of the data folder.

#include "core/runtime/GameVersion.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "core/time/Timer.h"
#include "meta/store/PremiumProduct.h"
#include "meta/store/sales/CustomSaleSettings.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleTime.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/image/Texture2D.h"
#include "platform/routines/Routine.h"
#include "platform/signals/SubscriptionToken.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
class IGameStateSource;
class LocalizationSystem;
struct GameStateChangedSignal;
}  // namespace app
namespace core {
class LogSystem;
enum class ELogType : int;
}  // namespace core
namespace devtools {
class ICheatSystem;
}
namespace online {
class ABTestManager;
class CacheableDownloadHandler;
class IFreeSpaceManager;
class INetworkTimeManager;
struct UrlSettings;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace meta {

class CurrencyManager;
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class IEconomicSystem;
class IPurchaseManager;
struct PremiumMarketIAPPurchaseSignal;
struct SaleArrayV2;
struct SaleConfigV2;
struct SaleV2;

// The installer asset's record (content/settings/SaleManagerInstaller.json).
struct SaleManagerSettings {
    // A development run with no records and no reachable file reads the
    // project's own configuration.
    bool UseProjectConfig = false;
};

class SaleManager final : public ISaleManager,
                          public platform::di::IInitializable,
                          public platform::di::ITickable,
                          public platform::di::IDisposable {
public:
    struct Sale : PremiumProduct {
        std::string AnalyticsPrice;
        std::shared_ptr<meta::CustomPackSettings> CustomPackSettings;
        std::int32_t Discount = 0;
        std::string HeaderOutlineColor;
        bool IsFirstShow = false;
        bool IsInitialized = false;
        bool IsPurchased = false;
        core::DateTime LastShowTime = kMinDateTime;
        bool NonPayersOnly = false;
        std::string SaleId;
        core::DateTime StartDate = kMinDateTime;
        core::TimeSpan TimeDuration{0};
        std::int32_t UnlockLevel = 0;
        std::string Economy;

        bool IsFinished(core::DateTime time) const { return StartDate + TimeDuration < time; }
        void Finish() { StartDate = core::DateTime{}; }
        bool operator==(const Sale&) const = default;
    };

    static constexpr float kTimerSeconds = 1.0f;
    static constexpr double kSecondsBetweenSales = 14400.0;
    static constexpr std::string_view kArtFolder = "sale_art";
    static constexpr int kArtTimeoutSeconds = 30;
    static constexpr std::size_t kMaxArtBytes = 4 * 1024 * 1024;
    static constexpr int kMaxArtSide = 2048;
    static constexpr std::string_view kProjectConfigPath = "/Game/DefaultData/Configs/sales.json";

    using Interfaces =
        platform::di::Interfaces<ISaleManager, platform::di::IInitializable, platform::di::ITickable,
                                 platform::di::IDisposable>;
    using Inject = platform::di::Inject<const SaleManagerSettings&, save::ISaveManager&, app::AsyncManager&,
                                        const online::UrlSettings&, platform::signals::SignalBus&,
                                        online::INetworkTimeManager&, core::LogSystem*, core::GameVersion,
                                        IPurchaseManager&, app::LocalizationSystem&, ICoinManager&, IBoosterManager&,
                                        IBonusManager&, app::IGameStateSource&, online::IFreeSpaceManager&,
                                        online::ABTestManager*, CurrencyManager&, online::CacheableDownloadHandler&,
                                        devtools::ICheatSystem*, IEconomicSystem&>;
    SaleManager(const SaleManagerSettings& settings, save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                const online::UrlSettings& urlSettings, platform::signals::SignalBus& signalBus,
                online::INetworkTimeManager& networkTimeManager, core::LogSystem* logSystem,
                core::GameVersion gameVersion, IPurchaseManager& inAppManager,
                app::LocalizationSystem& localizationSystem, ICoinManager& coinManager,
                IBoosterManager& boosterManager, IBonusManager& bonusManager, app::IGameStateSource& gameManager,
                online::IFreeSpaceManager& freeSpaceManager, online::ABTestManager* abTestManager,
                CurrencyManager& currencyManager, online::CacheableDownloadHandler& cacheableDownloadHandler,
                devtools::ICheatSystem* cheatSystem, IEconomicSystem& economicSystem);
    ~SaleManager() override;
    SaleManager(const SaleManager&) = delete;
    SaleManager& operator=(const SaleManager&) = delete;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    std::shared_ptr<SaleV2> GetActiveSale() const override { return _activeSale; }
    std::shared_ptr<Sale> GetActiveProduct() const;
    const std::vector<std::shared_ptr<SaleV2>>& GetSales() const { return _sales; }
    void SaveSales() override;
    void CheckForStarting();
    void Skip() override;
    void ResetTimerBetweenSales();
    void UpdatePrices();

    void OnConfigurationLoaded(const std::string& text);
    void OnCustomArtLoaded(platform::image::Texture2D picture, const SaleArtPtr& art);
    void LoadCustomArtFromDevice(const SaleArtPtr& art);

    // The configuration address (the variant of the SalesGroup test, or "s1").
    std::string ConfigUrl() const;
    std::string ArtUrl(std::string_view artId) const;
    // Where a stored picture of that id lives; empty for an id that is refused.
    std::filesystem::path ArtPath(std::string_view artId) const;
    const SaleArrayV2* ServerSaleConfigs() const { return _serverSaleConfigs.get(); }
    bool IsCheckingInProgress() const { return _checkingInProgress; }

    // A new art record of that id whose download starts at once (a refused
    // id is logged and never fetched).
    SaleArtPtr CreateArt(const std::string& artId);
    // An entry made into a sale; its art records start downloading.
    std::shared_ptr<SaleV2> BuildSale(const SaleConfigV2& entry, core::DateTime now);

private:
    enum class ArtCaller { Created, ActiveSale, Fallback };

    platform::routines::Routine CheckSales(std::shared_ptr<bool> alive);
    platform::routines::Routine CheckSaveSales(std::shared_ptr<bool> alive, std::shared_ptr<SaleV2> restored);
    // The selection and the start of the chosen entry (Part of CheckSales).
    void SelectAndStart();
    void StartSale(const SaleConfigV2& entry, std::int64_t maximumPaid, core::DateTime now);
    void LoadConfigFromProject();
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnPurchase(const PremiumMarketIAPPurchaseSignal& signal);
    void DownloadArt(const SaleArtPtr& art, ArtCaller caller, const std::string& saleName);
    void LoadActiveSaleArt();
    core::DateTime Now() const;
    save::ISaveStorage* Profile() const;
    void Log(core::ELogType type, const std::string& line) const;

    const SaleManagerSettings _settings;
    save::ISaveManager& _saveManager;
    app::AsyncManager& _asyncManager;
    platform::signals::SignalBus& _signalBus;
    online::INetworkTimeManager& _networkTimeManager;
    core::LogSystem* _logSystem;
    core::GameVersion _gameVersion;
    IPurchaseManager& _inAppManager;
    app::LocalizationSystem& _localizationSystem;
    ICoinManager& _coinManager;
    IBoosterManager& _boosterManager;
    IBonusManager& _bonusManager;
    app::IGameStateSource& _gameManager;
    online::IFreeSpaceManager& _freeSpaceManager;
    online::ABTestManager* _abTestManager;
    CurrencyManager& _currencyManager;
    online::CacheableDownloadHandler& _cacheableDownloadHandler;
    devtools::ICheatSystem* _cheatSystem;
    IEconomicSystem& _economicSystem;

    std::vector<std::shared_ptr<SaleV2>> _sales;
    std::shared_ptr<SaleV2> _activeSale;
    std::shared_ptr<const SaleArrayV2> _serverSaleConfigs;
    core::Timer _timer{kTimerSeconds, -1};
    std::string _cdnUrl;
    std::string _s3CommonDirectory;
    bool _checkingInProgress = false;
    bool _useProjectConfig = false;
    std::vector<platform::signals::SubscriptionToken> _tokens;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta
