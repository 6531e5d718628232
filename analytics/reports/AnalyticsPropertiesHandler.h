#pragma once
// Keeps the user properties current and pushes them: a full refresh at
// Initialize and after every backend sign-in, single properties on the
// signals of the other parts, each change pushed to every sink (only the
// product-analytics sink forwards them) and mirrored into the crash
// reports' metadata (never the "ab_test_" keys). It also counts shown ads,
// reports changed remote-configuration versions and pins the player's
// analytics location once (its tier then fixes the send gate's tier).
//
// Protocol: project-wide; Initialize subscribes and refreshes, Dispose
// unsubscribes. Every reaction pushes the whole set; nothing is batched. No
// value read from outside stops a refresh: a language without a code leaves
// "language" unset (logged), the infinite-lives time is held within 0 and
// the largest integer, and without a games-service system
// "save_google_play_connected" is false.

#include "analytics/core/AnalyticsSignals.h"
#include "analytics/AnalyticsUserSignals.h"
#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "core/runtime/GameVersion.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "save/NeighbourSignals.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
class GameManager;
class LocalizationSystem;
struct GameStateChangedSignal;
struct LocalizationChangedSignal;
}  // namespace app
namespace meta {
class IBonusManager;
class IBoosterManager;
struct BonusAcquireSignal;
struct BonusSpentSignal;
struct BoosterAcquireSignal;
struct BoosterSpentSignal;
class CrossPromoButtonManager;
class IEventManager;
struct CrossPromoButtonUpdatedSignal;
struct EnergyStorageUpdatedSignal;
struct EventUpdatedSignal;
struct PremiumMarketIAPPurchaseSignal;
struct StarChestCountChangedSignal;
class ICoinManager;
class EnergyManager;
class IEnergyStorageManager;
struct AdSignal;
struct CoinsUpdatedSignal;
}  // namespace meta
namespace online {
class IRemoteSettingsManager;
class ABTestManager;
class ISocialSystem;
class FacebookSDK;
class BackendManager;
class NetworkManager;
struct NetworkStatusChangedSignal;
struct LocationInfoUpdatedSignal;
struct ServerApiLoadedSignal;
struct UserRegisteredOnBackendSignal;
struct SomeRemoteSettingsLoadedSignal;
struct RemoteSettingsLoadedSignal;
struct LevelGroupChangedSignal;
struct FacebookLoginChangedSignal;
struct SocialSystemLoginChangedSignal;
}  // namespace online
namespace platform::crash {
class CrashMetadataStore;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace analytics {

class AnalyticsGlobalContext;
class AnalyticsUserProperties;
class IGameAnalyticsGroup;

class AnalyticsPropertiesHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* AnalyticsStartVersion = "analytics_start_version";
    static constexpr const char* EmptyStringValue = "-";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, AnalyticsUserProperties&, IGameAnalyticsGroup&,
                                        save::ISaveManager&, meta::ICoinManager&, meta::EnergyManager&,
                                        meta::IEnergyStorageManager&, online::IRemoteSettingsManager&,
                                        online::ABTestManager&, AnalyticsGlobalContext&, core::GameVersion,
                                        app::LocalizationSystem&, online::FacebookSDK&,
                                        std::vector<online::ISocialSystem*>, online::BackendManager&,
                                        platform::crash::CrashMetadataStore&, meta::IEventManager&,
                                        meta::CrossPromoButtonManager&, app::GameManager&, online::NetworkManager&,
                                        meta::IBoosterManager&, meta::IBonusManager&>;
    AnalyticsPropertiesHandler(platform::signals::SignalBus& signalBus, AnalyticsUserProperties& userProperties,
                               IGameAnalyticsGroup& analyticsGroup, save::ISaveManager& saveManager,
                               meta::ICoinManager& coinManager, meta::EnergyManager& energyManager,
                               meta::IEnergyStorageManager& energyStorageManager,
                               online::IRemoteSettingsManager& remoteSettingsManager,
                               online::ABTestManager& abTestManager, AnalyticsGlobalContext& analyticsGlobalContext,
                               core::GameVersion gameVersion, app::LocalizationSystem& localizationSystem,
                               online::FacebookSDK& facebookSdk, std::vector<online::ISocialSystem*> socialSystems,
                               online::BackendManager& backendManager,
                               platform::crash::CrashMetadataStore& crashMetadata, meta::IEventManager& eventManager,
                               meta::CrossPromoButtonManager& crossPromoButtonManager, app::GameManager& gameManager,
                               online::NetworkManager& networkManager, meta::IBoosterManager& boosterManager,
                               meta::IBonusManager& bonusManager);
    ~AnalyticsPropertiesHandler() override;

    void Initialize() override;
    void Dispose() override;

    void RefreshProperties();
    void SyncProperties();
    void RefreshAnaliticsLocation();
    void UpdateTimeInfiniteEnergy();
    std::string GetFullAppVersion();
    bool IsGameUpdated();
    // The infinite-lives time refreshed and the set pushed (no component calls it).
    void OnLevelStarted();
    // The network is up and the live events and the clan have been heard of.
    bool IsAllPropertiesSynced() const;
    // A routine for the shared runner: waits, a frame at a time, while the
    // properties are not all synced, then calls `action` once (no component
    // starts it).
    platform::routines::Routine LateEventSendCoroutine(std::function<void()> action);

private:
    save::ISaveStorage* Profile() const;
    void UpdateLanguage();
    void UpdateChallengeMode(save::ISaveStorage& profile);

    void OnServerApiLoaded(const online::ServerApiLoadedSignal&);
    void OnCoinsUpdated(const std::shared_ptr<meta::CoinsUpdatedSignal>& signal);
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnLevelProgress(const save::AnalyticsLevelProgressSignal& signal);
    void OnEnergyCountChanged(const save::EnergyCountChangedSignal& signal);
    void OnLocalizationChanged(const app::LocalizationChangedSignal&);
    void OnUserRegistered(const online::UserRegisteredOnBackendSignal&);
    void OnAd(const meta::AdSignal& signal);
    void OnSomeRemoteSettingsLoaded(const online::SomeRemoteSettingsLoadedSignal& signal);
    void OnTeamInfo(const AnalyticsSetTeamInfoSignal& signal);
    void OnUserInfo(const AnalyticsSetUserInfoSignal& signal);
    void OnConversionData(const AppsFlyerConversionDataReceived& signal);
    void OnLowOnCoins(const LowOnCoinsSignal&);
    void OnMessageCountIncrease(const AnalyticsMessageCountIncreaseSignal&);
    void OnMedalUpdated(const MedalUpdatedSignal& signal);
    void OnLocationInfoUpdated(const online::LocationInfoUpdatedSignal&);
    void OnChallengeSerialNumberChanged(const AnalyticsChallengeSerialNumberChangedSignal&);
    void OnStarChestCountChanged(const meta::StarChestCountChangedSignal&);
    void OnLevelGroupChanged(const online::LevelGroupChangedSignal&);
    void OnRemoteSettingsLoaded(const online::RemoteSettingsLoadedSignal&);
    void OnEnergyStorageUpdated(const meta::EnergyStorageUpdatedSignal&);
    void OnPurchase(const meta::PremiumMarketIAPPurchaseSignal&);
    void OnEventUpdated(const meta::EventUpdatedSignal&);
    void OnCrossPromoUpdated(const meta::CrossPromoButtonUpdatedSignal&);
    void OnNetworkStatusChanged(const online::NetworkStatusChangedSignal&);
    // "boost_" + item + "_count" (and "_time" for a booster: its seconds of
    // unlimited use) of one booster or bonus, or of all of them.
    void UpdateBoosterUserProperty(core::BoosterType type);
    void UpdateBonusUserProperty(core::BonusType type);
    void InitBoostUserProperties();
    void OnBoosterSpent(const meta::BoosterSpentSignal& signal);
    void OnBoosterAcquire(const meta::BoosterAcquireSignal&);
    void OnBonusSpent(const meta::BonusSpentSignal& signal);
    void OnBonusAcquire(const meta::BonusAcquireSignal&);
    void UpdateVersions();
    void UpdateStorage();
    void UpdateRevenue(save::ISaveStorage& profile);
    void OnLoginChanged();
    void OnFacebookLoginChanged(const online::FacebookLoginChangedSignal&);
    void OnSocialLoginChanged(const online::SocialSystemLoginChangedSignal&);

    platform::signals::SignalBus& _signalBus;
    AnalyticsUserProperties& _userProperties;
    IGameAnalyticsGroup& _analyticsGroup;
    save::ISaveManager& _saveManager;
    meta::ICoinManager& _coinManager;
    meta::EnergyManager& _energyManager;
    meta::IEnergyStorageManager& _energyStorageManager;
    online::IRemoteSettingsManager& _remoteSettingsManager;
    online::ABTestManager& _abTestManager;
    AnalyticsGlobalContext& _analyticsGlobalContext;
    core::GameVersion _gameVersion;
    app::LocalizationSystem& _localizationSystem;
    online::FacebookSDK& _facebookSdk;
    online::ISocialSystem* _socialSystem = nullptr;
    online::BackendManager& _backendManager;
    platform::crash::CrashMetadataStore& _crashMetadata;
    meta::IEventManager& _eventManager;
    meta::CrossPromoButtonManager& _crossPromoButtonManager;
    app::GameManager& _gameManager;
    online::NetworkManager& _networkManager;
    meta::IBoosterManager& _boosterManager;
    meta::IBonusManager& _bonusManager;
    // Cleared on destruction: the advertising id's answer may come later.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _isEventsSynced = false;
    bool _isClansSynced = false;
    bool _subscribed = false;
};

}  // namespace analytics
