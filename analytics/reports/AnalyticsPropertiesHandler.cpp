/*
 * Keeps the set of analytics user properties in step with the game: profile counters, coins,
 * lives, boosts, configuration versions, logins, ads and purchases. Initialize subscribes to the
 * signal bus and builds the set through RefreshProperties; a signal handler then copies changed
 * values into _userProperties, mostly followed by SyncProperties, which pushes the dictionary to
 * the analytics group and, less the A/B test keys, to the crash metadata. Some handlers also raise
 * profile counters or send a report of their own. Dispose undoes the subscriptions.
 * LateEventSendCoroutine holds an action back until network, event and clan data are present.
 */
#include "analytics/reports/AnalyticsPropertiesHandler.h"

#include "analytics/AnalyticsUserProperties.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsHelper.h"
#include "analytics/core/AnalyticsText.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "analytics/core/AnalyticsItemMap.h"
#include "analytics/core/AnalyticsValue.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/core/ParameterMap.h"
#include "analytics/reports/AppsFlyerAnalyticsDataHandler.h"
#include "analytics/reports/AppsFlyerData.h"
#include "analytics/reports/AppsFlyerDataJson.h"
#include "analytics/reports/UserPropertyValues.h"
#include "analytics/sinks/GooglePlayInstallReferrer.h"
#include "app/flow/GameManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/events/EventEnums.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/events/EventManager.h"
#include "app/flow/GameSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "meta/store/AdSignal.h"
#include "online/backend/BackendManager.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/community/SocialSignals.h"
#include "online/community/social/FacebookSDK.h"
#include "online/community/social/ISocialSystem.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/crash/CrashMetadataStore.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace analytics {

namespace {

// A missing saved version counts as "a", the same text that TextOr gives a missing loaded version
// in OnSomeRemoteSettingsLoaded, so the two compare as equal.
std::string VersionOrA(const std::optional<std::string>& version) { return version.value_or("a"); }
std::string TextOr(std::string text, const char* fallback) { return text.empty() ? std::string(fallback) : text; }

}  // namespace

AnalyticsPropertiesHandler::AnalyticsPropertiesHandler(
    platform::signals::SignalBus& signalBus, AnalyticsUserProperties& userProperties,
    IGameAnalyticsGroup& analyticsGroup, save::ISaveManager& saveManager, meta::ICoinManager& coinManager,
    meta::EnergyManager& energyManager, meta::IEnergyStorageManager& energyStorageManager,
    online::IRemoteSettingsManager& remoteSettingsManager, online::ABTestManager& abTestManager,
    AnalyticsGlobalContext& analyticsGlobalContext, core::GameVersion gameVersion,
    app::LocalizationSystem& localizationSystem, online::FacebookSDK& facebookSdk,
    std::vector<online::ISocialSystem*> socialSystems, online::BackendManager& backendManager,
    platform::crash::CrashMetadataStore& crashMetadata, meta::IEventManager& eventManager,
    meta::CrossPromoButtonManager& crossPromoButtonManager, app::GameManager& gameManager,
    online::NetworkManager& networkManager, meta::IBoosterManager& boosterManager, meta::IBonusManager& bonusManager)
    : _signalBus(signalBus),
      _userProperties(userProperties),
      _analyticsGroup(analyticsGroup),
      _saveManager(saveManager),
      _coinManager(coinManager),
      _energyManager(energyManager),
      _energyStorageManager(energyStorageManager),
      _remoteSettingsManager(remoteSettingsManager),
      _abTestManager(abTestManager),
      _analyticsGlobalContext(analyticsGlobalContext),
      _gameVersion(std::move(gameVersion)),
      _localizationSystem(localizationSystem),
      _facebookSdk(facebookSdk),
      _backendManager(backendManager),
      _crashMetadata(crashMetadata),
      _eventManager(eventManager),
      _crossPromoButtonManager(crossPromoButtonManager),
      _gameManager(gameManager),
      _networkManager(networkManager),
      _boosterManager(boosterManager),
      _bonusManager(bonusManager) {
    // Keeps the first Google Play system in the list and skips null entries. The search reads the
    // list once, so a system added later is not noticed.
    for (online::ISocialSystem* system : socialSystems) {
        if (system != nullptr && system->GetApiType() == online::AuthenticationType::GooglePlay) {
            _socialSystem = system;
            break;
        }
    }
}

AnalyticsPropertiesHandler::~AnalyticsPropertiesHandler() {
    *_alive = false;
    Dispose();
}

// Asked anew on each use and not cached, so the handler follows a change of the active profile.
// The result can be null, and callers test it.
save::ISaveStorage* AnalyticsPropertiesHandler::Profile() const { return _saveManager.GetActiveStorage(); }

// Each subscription here has its counterpart in Dispose with the same signal and method. A new one
// must be added in both places, or the bus keeps a pointer to a destroyed handler.
void AnalyticsPropertiesHandler::Initialize() {
    using Self = AnalyticsPropertiesHandler;
    auto& bus = _signalBus;
    bus.Subscribe<online::ServerApiLoadedSignal>(this, &Self::OnServerApiLoaded);
    bus.Subscribe<meta::CoinsUpdatedSignalPtr>(this, &Self::OnCoinsUpdated);
    bus.Subscribe<app::GameStateChangedSignalPtr>(this, &Self::OnGameStateChanged);
    bus.Subscribe<save::AnalyticsLevelProgressSignal>(this, &Self::OnLevelProgress);
    bus.Subscribe<save::EnergyCountChangedSignal>(this, &Self::OnEnergyCountChanged);
    bus.Subscribe<app::LocalizationChangedSignal>(this, &Self::OnLocalizationChanged);
    bus.Subscribe<online::UserRegisteredOnBackendSignal>(this, &Self::OnUserRegistered);
    bus.Subscribe<meta::AdSignal>(this, &Self::OnAd);
    bus.Subscribe<online::SomeRemoteSettingsLoadedSignal>(this, &Self::OnSomeRemoteSettingsLoaded);
    bus.Subscribe<AnalyticsSetTeamInfoSignal>(this, &Self::OnTeamInfo);
    bus.Subscribe<AnalyticsSetUserInfoSignal>(this, &Self::OnUserInfo);
    bus.Subscribe<AppsFlyerConversionDataReceived>(this, &Self::OnConversionData);
    bus.Subscribe<LowOnCoinsSignal>(this, &Self::OnLowOnCoins);
    bus.Subscribe<AnalyticsMessageCountIncreaseSignal>(this, &Self::OnMessageCountIncrease);
    bus.Subscribe<MedalUpdatedSignal>(this, &Self::OnMedalUpdated);
    bus.Subscribe<online::LocationInfoUpdatedSignal>(this, &Self::OnLocationInfoUpdated);
    bus.Subscribe<online::FacebookLoginChangedSignal>(this, &Self::OnFacebookLoginChanged);
    bus.Subscribe<online::SocialSystemLoginChangedSignal>(this, &Self::OnSocialLoginChanged);
    bus.Subscribe<AnalyticsChallengeSerialNumberChangedSignal>(this, &Self::OnChallengeSerialNumberChanged);
    bus.Subscribe<meta::StarChestCountChangedSignal>(this, &Self::OnStarChestCountChanged);
    bus.Subscribe<online::LevelGroupChangedSignal>(this, &Self::OnLevelGroupChanged);
    bus.Subscribe<online::RemoteSettingsLoadedSignal>(this, &Self::OnRemoteSettingsLoaded);
    bus.Subscribe<meta::EnergyStorageUpdatedSignal>(this, &Self::OnEnergyStorageUpdated);
    bus.Subscribe<meta::PremiumMarketIAPPurchaseSignal>(this, &Self::OnPurchase);
    bus.Subscribe<meta::EventUpdatedSignal>(this, &Self::OnEventUpdated);
    bus.Subscribe<meta::CrossPromoButtonUpdatedSignal>(this, &Self::OnCrossPromoUpdated);
    bus.Subscribe<online::NetworkStatusChangedSignal>(this, &Self::OnNetworkStatusChanged);
    bus.Subscribe<meta::BoosterSpentSignal>(this, &Self::OnBoosterSpent);
    bus.Subscribe<meta::BoosterAcquireSignal>(this, &Self::OnBoosterAcquire);
    bus.Subscribe<meta::BonusSpentSignal>(this, &Self::OnBonusSpent);
    bus.Subscribe<meta::BonusAcquireSignal>(this, &Self::OnBonusAcquire);
    // Set before the refresh, so Dispose removes the subscriptions even when the refresh fails
    // part way.
    _subscribed = true;
    RefreshProperties();
    RefreshAnaliticsLocation();
}

void AnalyticsPropertiesHandler::Dispose() {
    // Makes a repeated call harmless, as when the owner disposes the handler and the destructor
    // then calls Dispose again, and skips the work when Initialize has not run.
    if (!_subscribed) return;
    _subscribed = false;
    using Self = AnalyticsPropertiesHandler;
    auto& bus = _signalBus;
    bus.TryUnsubscribe<online::ServerApiLoadedSignal>(this, &Self::OnServerApiLoaded);
    bus.TryUnsubscribe<meta::CoinsUpdatedSignalPtr>(this, &Self::OnCoinsUpdated);
    bus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &Self::OnGameStateChanged);
    bus.TryUnsubscribe<save::AnalyticsLevelProgressSignal>(this, &Self::OnLevelProgress);
    bus.TryUnsubscribe<save::EnergyCountChangedSignal>(this, &Self::OnEnergyCountChanged);
    bus.TryUnsubscribe<app::LocalizationChangedSignal>(this, &Self::OnLocalizationChanged);
    bus.TryUnsubscribe<online::UserRegisteredOnBackendSignal>(this, &Self::OnUserRegistered);
    bus.TryUnsubscribe<meta::AdSignal>(this, &Self::OnAd);
    bus.TryUnsubscribe<online::SomeRemoteSettingsLoadedSignal>(this, &Self::OnSomeRemoteSettingsLoaded);
    bus.TryUnsubscribe<AnalyticsSetTeamInfoSignal>(this, &Self::OnTeamInfo);
    bus.TryUnsubscribe<AnalyticsSetUserInfoSignal>(this, &Self::OnUserInfo);
    bus.TryUnsubscribe<AppsFlyerConversionDataReceived>(this, &Self::OnConversionData);
    bus.TryUnsubscribe<LowOnCoinsSignal>(this, &Self::OnLowOnCoins);
    bus.TryUnsubscribe<AnalyticsMessageCountIncreaseSignal>(this, &Self::OnMessageCountIncrease);
    bus.TryUnsubscribe<MedalUpdatedSignal>(this, &Self::OnMedalUpdated);
    bus.TryUnsubscribe<online::LocationInfoUpdatedSignal>(this, &Self::OnLocationInfoUpdated);
    bus.TryUnsubscribe<online::FacebookLoginChangedSignal>(this, &Self::OnFacebookLoginChanged);
    bus.TryUnsubscribe<online::SocialSystemLoginChangedSignal>(this, &Self::OnSocialLoginChanged);
    bus.TryUnsubscribe<AnalyticsChallengeSerialNumberChangedSignal>(this, &Self::OnChallengeSerialNumberChanged);
    bus.TryUnsubscribe<meta::StarChestCountChangedSignal>(this, &Self::OnStarChestCountChanged);
    bus.TryUnsubscribe<online::LevelGroupChangedSignal>(this, &Self::OnLevelGroupChanged);
    bus.TryUnsubscribe<online::RemoteSettingsLoadedSignal>(this, &Self::OnRemoteSettingsLoaded);
    bus.TryUnsubscribe<meta::EnergyStorageUpdatedSignal>(this, &Self::OnEnergyStorageUpdated);
    bus.TryUnsubscribe<meta::PremiumMarketIAPPurchaseSignal>(this, &Self::OnPurchase);
    bus.TryUnsubscribe<meta::EventUpdatedSignal>(this, &Self::OnEventUpdated);
    bus.TryUnsubscribe<meta::CrossPromoButtonUpdatedSignal>(this, &Self::OnCrossPromoUpdated);
    bus.TryUnsubscribe<online::NetworkStatusChangedSignal>(this, &Self::OnNetworkStatusChanged);
    bus.TryUnsubscribe<meta::BoosterSpentSignal>(this, &Self::OnBoosterSpent);
    bus.TryUnsubscribe<meta::BoosterAcquireSignal>(this, &Self::OnBoosterAcquire);
    bus.TryUnsubscribe<meta::BonusSpentSignal>(this, &Self::OnBonusSpent);
    bus.TryUnsubscribe<meta::BonusAcquireSignal>(this, &Self::OnBonusAcquire);
}

// Joins game version, remote configuration version and level group: "1.2.0", "7" and group B give
// "1.2.0-7-B". Without a profile the group is taken as A.
std::string AnalyticsPropertiesHandler::GetFullAppVersion() {
    save::ISaveStorage* profile = Profile();
    const std::string group = profile != nullptr ? core::EnumToString(profile->GetLevelGroup()) : std::string("A");
    return _gameVersion.Version + "-" + _remoteSettingsManager.GetVersion() + "-" + group;
}

// Compares the start version kept in the profile with the current full version. A new remote
// configuration or another level group therefore counts as a change too, not just a new build. A
// profile without a start version gives true, so the answer depends on whether RefreshProperties
// has already stored one.
bool AnalyticsPropertiesHandler::IsGameUpdated() {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return false;
    return profile->Get<std::string>(AnalyticsStartVersion, std::string()) != GetFullAppVersion();
}

void AnalyticsPropertiesHandler::UpdateLanguage() {
    // A language without a property code leaves the previous value in place.
    if (auto code = LanguageProperty(_localizationSystem.CurrentLocalization())) _userProperties.Language(*code);
}

void AnalyticsPropertiesHandler::UpdateChallengeMode(save::ISaveStorage& profile) {
    std::string version = _gameVersion.MajorVersion();
    // The profile keys the serial number by the version with underscores, so "1.25" is looked up
    // as "1_25".
    std::replace(version.begin(), version.end(), '.', '_');
    _userProperties.ChallengeSerialNumber(profile.GetChallengeLevelSerialNumber(version));
    // The level index counts from zero, so with a MaxLevel of 100 index 99 is still the normal
    // game and index 100 is challenge mode.
    _userProperties.ChallengeMode(profile.GetCurrentLevel() >= _gameManager.GetGameSettings().MaxLevel);
}

// Rebuilds the properties from the managers and the profile. It runs from Initialize and again
// when the server API has loaded, so its steps must bear repeating. Without an active profile it
// leaves the properties as they are and sends nothing.
void AnalyticsPropertiesHandler::RefreshProperties() {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    auto& p = _userProperties;
    // The boost counts do not depend on the values set below; they are read straight from the
    // bonus and booster managers.
    InitBoostUserProperties();
    p.AdsConfig(profile->GetRemoteAdConfigVersion().value_or(std::string()));
    p.CurrencyInCoins(_coinManager.GetCount());
    p.CurrencyInItems(_analyticsGlobalContext.GetCoinsInItems());
    p.UserID(_backendManager.AuthDescription.userDescription.id);

    p.LifeCount(_energyManager.GetCurrentEnergy());
    p.MaxLifeCount(_energyManager.GetMaximumEnergy());
    p.IsLifeFull(_energyManager.IsFull());

    // The profile counts levels from zero and the property from one: index 0 is reported as 1.
    // OnLevelProgress makes the same shift.
    p.LevelProgress(profile->GetCurrentLevel() + 1);
    UpdateChallengeMode(*profile);

    p.LevelGroup(core::EnumToString(profile->GetLevelGroup()));
    const std::string fullVersion = GetFullAppVersion();
    p.GameVersion(fullVersion);
    // Written just when absent, so the version a profile started with survives updates. A profile
    // first seen with "1.0-3-A" still reports that text after the game moves to "1.1-4-A".
    if (!profile->Has(AnalyticsStartVersion)) profile->Set<std::string>(AnalyticsStartVersion, fullVersion);
    p.StartGameVersion(profile->Get<std::string>(AnalyticsStartVersion, fullVersion));

    UpdateLanguage();
    p.MessageCount(profile->GetMessageCount());
    UpdateStorage();
    p.AdRewardedWatched(profile->GetRewardedAdWatchesCount());
    p.AdInterstitialWatched(profile->GetInterstitialAdWatchesCount());
    p.LowOnCoins(profile->GetLowOnCoinsCount());

    p.FacebookConnected(_facebookSdk.IsAttached());
    p.EventConfigVersion(_remoteSettingsManager.GetStrike5PatchVersion());
    p.ConfigVersion(_remoteSettingsManager.GetVersion());
    p.AdWatchedTotals(profile->GetAdWatchesCount());
    UpdateRevenue(*profile);
    p.LastSaveConnected(profile->GetLastSaveConnected());
    p.PromoEnable(_crossPromoButtonManager.GetProjectForUserProperty());
    p.DevicePlatform(std::string(core::GameVersion::GetPlatform()));

    // This call ends in a sync of its own, so the values set so far go out here; the sync at the
    // end of the method carries the remaining ones.
    UpdateTimeInfiniteEnergy();

    p.GPGSConnected(GooglePlayConnected(_socialSystem, true));
    // The A/B test manager writes its own properties into the set, so it must run before the final
    // sync to be part of it.
    _abTestManager.InitUserProperties(p);

    // Only the accepted keys and values of the saved record (outside input).
    const AppsFlyerData record =
        AppsFlyerAnalyticsDataHandler::Accepted(profile->GetAppsFlyerData<AppsFlyerData>());
    // Keys and Values are parallel lists read by one index, so they must have the same length.
    for (std::size_t i = 0; i < record.Keys.size(); ++i) p.Set(record.Keys[i], record.Values[i]);

    // Both names go back to the empty marker on each refresh; OnUserInfo and OnTeamInfo fill them
    // again when their signals arrive.
    p.TeamUserName(EmptyStringValue);
    p.TeamName(EmptyStringValue);
    // The lambda owns a copy of the shared flag and tests it before touching the handler. It sets
    // the property without a sync, so an id that arrives after this method has ended goes out with
    // the next one.
    GooglePlayAdvertisingId::GetAdvertisingId([this, alive = _alive](const std::string& id) {
        if (*alive) _userProperties.AdvertisingId(id);
    });

    SyncProperties();
    core::LogSystem::Trace("[Analytics] Refresh && resync user properties");
}

// Sends the complete dictionary, not the differences. A second call without changes therefore
// repeats the same values, and a property set without a sync is picked up by the next call from
// any handler.
void AnalyticsPropertiesHandler::SyncProperties() {
    ParameterMap properties;
    const auto& dictionary = _userProperties.GetDictionary();
    properties.Reserve(dictionary.size());
    for (const auto& entry : dictionary) {
        // A structured binding cannot be captured by clang 14's lambdas.
        const auto& key = entry.first;
        // The visitor turns whichever type the entry holds into an AnalyticsValue, so the
        // analytics group receives typed values while the crash metadata below gets text.
        std::visit([&](const auto& v) { properties.Append(key, AnalyticsValue(v)); }, entry.second);
    }
    _analyticsGroup.UpdateUserProperties(properties);
    for (const auto& [key, value] : dictionary) {
        // A/B test entries go to the analytics group but not to the crash metadata. The text is
        // matched anywhere in the key, not just at its start.
        if (key.find("ab_test_") != std::string::npos) continue;
        _crashMetadata.SetCustomKey(key, AnalyticsUserProperties::Text(value));
    }
}

void AnalyticsPropertiesHandler::RefreshAnaliticsLocation() {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    const auto location = profile->GetLocationInfo<online::LocationDescription>();
    // The tier follows the current location on each call, while the stored copy below is written
    // once.
    _userProperties.Tier(location.tier);
    // Keeps the first location for analytics: when the player later moves, the key already exists
    // and the stored value stays as it was.
    if (!profile->Has("location_for_analytics")) {
        profile->Set<online::LocationDescription>("location_for_analytics", location);
        core::LogSystem::Trace("[Analytics] New location_for_analytics\n", platform::json::ToJsonText(location));
    }
}

// Includes a sync, so callers should set their other properties first if these are to go out in
// the same push.
void AnalyticsPropertiesHandler::UpdateTimeInfiniteEnergy() {
    _userProperties.TimeInfiniteLife(TimeInfiniteLife(_energyManager.GetLastInfinityTime()));
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnServerApiLoaded(const online::ServerApiLoadedSignal&) { RefreshProperties(); }

void AnalyticsPropertiesHandler::OnCoinsUpdated(const std::shared_ptr<meta::CoinsUpdatedSignal>& signal) {
    // The sender can keep a coin change out of analytics by clearing UpdateAnalytics. The property
    // then holds its old count until another update or a refresh replaces it.
    if (!signal || !signal->UpdateAnalytics) return;
    _userProperties.CurrencyInCoins(signal->Count);
    SyncProperties();
}

// Two states matter here: entering a level refreshes the infinite-life time, and returning to the
// menu refreshes the location as well. Other states change nothing.
void AnalyticsPropertiesHandler::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (!signal) return;
    if (signal->NewGameState == save::GameState::LevelLoading) {
        UpdateTimeInfiniteEnergy();
        SyncProperties();
    } else if (signal->NewGameState == save::GameState::Menu) {
        // Goes first, so that the tier is part of the sync inside UpdateTimeInfiniteEnergy.
        RefreshAnaliticsLocation();
        UpdateTimeInfiniteEnergy();
        SyncProperties();
    }
}

void AnalyticsPropertiesHandler::OnLevelProgress(const save::AnalyticsLevelProgressSignal& signal) {
    _userProperties.LevelProgress(signal.Level + 1);
    if (save::ISaveStorage* profile = Profile()) {
        // Challenge mode is judged by the profile's current level, not by the level in the signal.
        // Without a profile the former answer stays, and the new progress is still sent.
        _userProperties.ChallengeMode(profile->GetCurrentLevel() >= _gameManager.GetGameSettings().MaxLevel);
    }
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnEnergyCountChanged(const save::EnergyCountChangedSignal& signal) {
    _userProperties.LifeCount(signal.Count);
    _userProperties.MaxLifeCount(signal.MaxCount);
    // The signal carries the count and the maximum, but whether lives are full is asked of the
    // energy manager.
    _userProperties.IsLifeFull(_energyManager.IsFull());
    UpdateTimeInfiniteEnergy();
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnLocalizationChanged(const app::LocalizationChangedSignal&) {
    UpdateLanguage();
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnUserRegistered(const online::UserRegisteredOnBackendSignal&) {
    // The signal serves just as a trigger; the id is read from the backend manager's description,
    // which must already hold the registered user.
    _userProperties.UserID(_backendManager.AuthDescription.userDescription.id);
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnAd(const meta::AdSignal& signal) {
    // Counts an ad when it is shown, so its other states are ignored, and banners are left out
    // altogether.
    if (signal.AdState != meta::EAdState::Showed || signal.AdType == meta::EAdType::Banner) return;
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    if (signal.AdType == meta::EAdType::RewardedVideo) {
        // The counter is raised before it is read, so the property includes this ad: a third
        // rewarded video is sent as 3.
        profile->IncreaseRewardedAdWatchesCount();
        _userProperties.AdRewardedWatched(profile->GetRewardedAdWatchesCount());
    } else {
        profile->IncreaseInterstitialAdWatchesCount();
        _userProperties.AdInterstitialWatched(profile->GetInterstitialAdWatchesCount());
    }
    if (signal.AdType == meta::EAdType::Interstitial) {
        _analyticsGroup.AdInterstitialWatched(meta::EAdType::Interstitial, signal.AdPlacement, signal.ImpressionData);
    } else {
        // Raised before the report below, which passes the new count along with the reward.
        profile->IncreaseAdWatchesCount();
        AnalyticsItemMap reward;
        for (const auto& [type, count] : signal.Reward) reward.Set(type, count);
        _analyticsGroup.AdRewardedVideoWatched(signal.AdType, signal.AdPlacement, signal.ImpressionData, reward,
                                               profile->GetAdWatchesCount());
    }
    _userProperties.AdWatchedTotals(profile->GetRewardedAdWatchesCount() + profile->GetInterstitialAdWatchesCount());
    // The impression data carries a lifetime total, so it replaces the saved amount and is not
    // added to it. Without that value the saved total is left alone.
    if (signal.ImpressionData && signal.ImpressionData->LifetimeRevenue) {
        profile->SetTotalAdsRevenue(*signal.ImpressionData->LifetimeRevenue);
    }
    _signalBus.Fire(AdWatchedCountUpdated{});
    SyncProperties();
}

// Finds out whether the configuration of one kind has a new version. The switch picks the saved
// version, the loaded version, the name and the setter for that kind; the common end compares,
// stores and reports. UpdateVersions runs first for whatever kind was loaded.
void AnalyticsPropertiesHandler::OnSomeRemoteSettingsLoaded(const online::SomeRemoteSettingsLoadedSignal& signal) {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    UpdateVersions();
    // The names and versions per kind are read through the concrete manager. With another
    // implementation of the interface the cast gives null and the method ends without a report.
    auto* remote = dynamic_cast<online::RemoteSettingsManager*>(&_remoteSettingsManager);

    // The second: the configuration update report of the kind.
    using Kind = online::ERemoteSettingsType;
    // Equal defaults mean that a kind without a case below looks unchanged and is not reported.
    std::string saved = "a", name = "none", loaded = "a";
    // Holds the setter that the matching case selects, so the profile is written in one place
    // after the comparison. A new kind needs its getter and setter chosen together, or one kind's
    // version would be stored under another.
    void (save::ISaveStorage::*store)(const std::optional<std::string>&) = nullptr;
    if (remote != nullptr) {
        switch (signal.SettingsType) {
            case Kind::Store:
                saved = VersionOrA(profile->GetRemoteStoreConfigVersion());
                name = TextOr(remote->GetStoreConfigName(), "none");
                loaded = TextOr(remote->GetRemoteStoreVersion(), "a");
                store = &save::ISaveStorage::SetRemoteStoreConfigVersion;
                break;
            case Kind::Chest:
                saved = VersionOrA(profile->GetRemoteChestConfigVersion());
                name = TextOr(remote->GetChestConfigName(), "none");
                loaded = TextOr(remote->GetRemoteChestVersion(), "a");
                store = &save::ISaveStorage::SetRemoteChestConfigVersion;
                break;
            case Kind::Price:
                saved = VersionOrA(profile->GetRemotePriceConfigVersion());
                name = TextOr(remote->GetPriceConfigName(), "none");
                loaded = TextOr(remote->GetRemotePriceVersion(), "a");
                store = &save::ISaveStorage::SetRemotePriceConfigVersion;
                break;
            case Kind::Level:
                saved = VersionOrA(profile->GetRemoteLevelConfigVersion());
                name = TextOr(remote->GetLevelConfigName(), "none");
                loaded = TextOr(remote->GetRemoteLevelVersion(), "a");
                store = &save::ISaveStorage::SetRemoteLevelConfigVersion;
                break;
            case Kind::Rate:
                saved = VersionOrA(profile->GetRemoteRateConfigVersion());
                name = TextOr(remote->GetRateConfigName(), "none");
                loaded = TextOr(remote->GetRemoteRateVersion(), "a");
                store = &save::ISaveStorage::SetRemoteRateConfigVersion;
                break;
            case Kind::Ad:
                saved = VersionOrA(profile->GetRemoteAdConfigVersion());
                name = TextOr(remote->GetAdConfigName(), "none");
                loaded = TextOr(remote->GetRemoteAdVersion(), "a");
                store = &save::ISaveStorage::SetRemoteAdConfigVersion;
                // The ad configuration also has a user property. It is updated and synced even
                // when the version turns out to be unchanged.
                _userProperties.AdsConfig(loaded);
                SyncProperties();
                break;
            default: break;
        }
    }
    // Saved "a" and loaded "b" stores "b" and reports the change from "a" to "b". Loading "b"
    // again finds both equal and stays silent. No saved version and an empty loaded one both read
    // as "a", which is no change either.
    if (saved == loaded || store == nullptr) return;
    (profile->*store)(std::optional<std::string>(loaded));
    // Sent after the new version is stored, with the former version taken from the local copy made
    // before the write.
    _analyticsGroup.ConfigUpdated(saved, loaded, name);
}

void AnalyticsPropertiesHandler::OnTeamInfo(const AnalyticsSetTeamInfoSignal& signal) {
    // Copied before the change, so the end of the method can tell whether the name differs and a
    // sync is worth sending.
    const std::string previous = _userProperties.TeamName();
    if (signal.Team) {
        _userProperties.TeamName(signal.Team->name);
        // Leadership is decided by comparing the current user id property with the team's owner,
        // so that property must be set before this signal arrives.
        _userProperties.IsTeamLeader(_userProperties.UserID() == signal.Team->owner);
    } else {
        _userProperties.TeamName(EmptyStringValue);
        _userProperties.IsTeamLeader(false);
    }
    // Being told that there is no team is also an answer, so the flag that IsAllPropertiesSynced
    // waits for is set in both cases.
    _isClansSynced = true;
    if (_userProperties.TeamName() != previous) SyncProperties();
}

void AnalyticsPropertiesHandler::OnUserInfo(const AnalyticsSetUserInfoSignal& signal) {
    const std::string previous = _userProperties.TeamUserName();
    // A user without an id is no user: the profile had nothing to load.
    if (signal.User.id.empty()) {
        core::LogSystem::Trace("[Analytics] User in null, reset name. LastName: ", previous);
        _userProperties.TeamUserName(EmptyStringValue);
    } else {
        core::LogSystem::Trace("[Analytics] Update user info. LastName: ", previous, ", NewName: ", signal.User.name);
        _userProperties.TeamUserName(signal.User.name);
    }
    // A repeated signal with the same name, or a second reset, sends nothing.
    if (_userProperties.TeamUserName() != previous) {
        core::LogSystem::Trace("[Analytics] Resync");
        SyncProperties();
    }
}

void AnalyticsPropertiesHandler::OnConversionData(const AppsFlyerConversionDataReceived& signal) {
    for (const auto& [key, value] : signal.Properties) {
        // The prefix comes first because the acceptance test is made on the prefixed key, the form
        // under which the property is stored. A rejected pair is dropped and the others go on.
        const std::string prefixed = AppsFlyerData::Prefixed(key);
        if (AppsFlyerData::IsAccepted(prefixed) && AppsFlyerData::IsAcceptedValue(value)) {
            _userProperties.Set(prefixed, value);
        }
    }
    SyncProperties();
}

// Answers the signal that AnalyticsLowOnCoinsHandler fires after its own report. The new count is
// kept in the profile and the property set, but not synced here; it goes out with the next sync.
void AnalyticsPropertiesHandler::OnLowOnCoins(const LowOnCoinsSignal&) {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    profile->IncreaseLowOnCoinsCount();
    _userProperties.LowOnCoins(profile->GetLowOnCoinsCount());
}

void AnalyticsPropertiesHandler::OnMessageCountIncrease(const AnalyticsMessageCountIncreaseSignal&) {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    // The profile holds the count, so the property is read back from it after the increase and
    // carries on across runs as far as the profile is saved.
    profile->IncreaseMessageCount();
    _userProperties.MessageCount(profile->GetMessageCount());
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnMedalUpdated(const MedalUpdatedSignal& signal) {
    _userProperties.ChallengeMedalCount(signal.MedalCount);
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnLocationInfoUpdated(const online::LocationInfoUpdatedSignal&) {
    RefreshAnaliticsLocation();
    SyncProperties();
}

// Writes two properties for a booster, its count and its infinity time. For an item text of "x"
// the keys are "boost_x_count" and "boost_x_time". A type the manager does not know is skipped,
// leaving former values in place.
void AnalyticsPropertiesHandler::UpdateBoosterUserProperty(core::BoosterType type) {
    meta::IBooster* booster = _boosterManager.GetBooster(type);
    if (booster == nullptr) return;
    const std::string item = text::Underscore(AnalyticsHelper::ConvertType(type));
    const meta::BoosterPlayerSettings& settings = booster->Settings();
    _userProperties.Set("boost_" + item + "_count", std::to_string(settings.CountBooster));
    char buffer[32];
    // std::to_chars writes no terminating zero, so the text is built from the start of the buffer
    // to the returned end. It also ignores the locale, which keeps the number's form the same on
    // every device.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, settings.InfinityTime).ptr;
    _userProperties.Set("boost_" + item + "_time", std::string(buffer, end));
}

void AnalyticsPropertiesHandler::UpdateBonusUserProperty(core::BonusType type) {
    meta::IBonus* bonus = _bonusManager.GetBonus(type);
    if (bonus == nullptr) return;
    const std::string item = text::Underscore(AnalyticsHelper::ConvertType(type));
    // Bonuses share the "boost_" prefix with boosters, so their item texts must differ from those
    // of the boosters; otherwise one count would overwrite the other.
    _userProperties.Set("boost_" + item + "_count", std::to_string(bonus->Settings().CountBonus));
}

void AnalyticsPropertiesHandler::InitBoostUserProperties() {
    for (meta::IBonus* bonus : _bonusManager.GetBonuses()) {
        if (bonus != nullptr) UpdateBonusUserProperty(bonus->Settings().Type);
    }
    // On the booster manager GetBonuses returns the boosters. Null entries are passed over in both
    // lists.
    for (meta::IBooster* booster : _boosterManager.GetBonuses()) {
        if (booster != nullptr) UpdateBoosterUserProperty(booster->Type());
    }
}

void AnalyticsPropertiesHandler::OnBoosterSpent(const meta::BoosterSpentSignal& signal) {
    UpdateBoosterUserProperty(signal.BoosterType);
    InitBoostUserProperties();
    // Read after the spend, so the coin value of the items reflects what is left.
    _userProperties.CurrencyInItems(_analyticsGlobalContext.GetCoinsInItems());
    SyncProperties();
}

// The signal's content is not used: the boost properties are rebuilt from the managers, which must
// hold the new items by then.
void AnalyticsPropertiesHandler::OnBoosterAcquire(const meta::BoosterAcquireSignal&) {
    InitBoostUserProperties();
    _userProperties.CurrencyInItems(_analyticsGlobalContext.GetCoinsInItems());
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnBonusSpent(const meta::BonusSpentSignal& signal) {
    // Refreshes just the spent bonus; the other boost properties keep the values of their last
    // update.
    UpdateBonusUserProperty(signal.BonusType);
    _userProperties.CurrencyInItems(_analyticsGlobalContext.GetCoinsInItems());
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnBonusAcquire(const meta::BonusAcquireSignal&) {
    InitBoostUserProperties();
    _userProperties.CurrencyInItems(_analyticsGlobalContext.GetCoinsInItems());
    SyncProperties();
}

// Not tied to a signal in Initialize, so whoever starts a level has to call it.
void AnalyticsPropertiesHandler::OnLevelStarted() {
    UpdateTimeInfiniteEnergy();
    SyncProperties();
}

// True when there is a network and both the event and the clan data have come in. The methods here
// set the two flags and do not clear them, so once both are set a lost connection is what turns
// the answer back to false.
bool AnalyticsPropertiesHandler::IsAllPropertiesSynced() const {
    return _networkManager.GetNetworkStatus() != online::NetworkManager::ENetworkStatus::None && _isEventsSynced &&
           _isClansSynced;
}

// Waits until IsAllPropertiesSynced holds, then runs the action once. The action is taken by value
// so that it lives in the coroutine's frame during the wait, and an empty one is allowed. The
// condition reads the handler through this, so the handler must outlive the routine.
platform::routines::Routine AnalyticsPropertiesHandler::LateEventSendCoroutine(std::function<void()> action) {
    using namespace platform::routines;
    const auto waiting = [this] { return !IsAllPropertiesSynced(); };
    co_await WaitWhile(waiting);
    if (action) action();
}

void AnalyticsPropertiesHandler::OnNetworkStatusChanged(const online::NetworkStatusChangedSignal&) {
    // The status is read from the network manager, the same source IsAllPropertiesSynced uses, and
    // not from the signal.
    _userProperties.InternetConnection(core::EnumToString(_networkManager.GetNetworkStatus()));
    SyncProperties();
}

void AnalyticsPropertiesHandler::UpdateVersions() {
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    _userProperties.GameVersion(GetFullAppVersion());
    _userProperties.ConfigVersion(_remoteSettingsManager.GetVersion());
    // The configuration name comes from the concrete manager; with another implementation the
    // property keeps its former value.
    if (auto* remote = dynamic_cast<online::RemoteSettingsManager*>(&_remoteSettingsManager)) {
        _userProperties.ConfigName(remote->GetConfigName());
    }
    // A profile with no recorded version compares as different from a present one. Saving just on
    // a difference spares a profile write each time settings load.
    if (profile->GetLatestConfigVersion() != std::optional<std::string>(_remoteSettingsManager.GetVersion())) {
        profile->SetLatestActiveVersion(_remoteSettingsManager.GetVersion());
        _saveManager.Save(false);
    }
    SyncProperties();
}

void AnalyticsPropertiesHandler::UpdateStorage() {
    const auto stored = _energyStorageManager.GetStoredEnergy();
    // At least, not exactly, the capacity counts as full: with room for 5, both 5 and 6 stored
    // lives give true.
    _userProperties.StorageIsFull(stored.size() >= _energyStorageManager.Capacity());
    _userProperties.LifeInStorage(static_cast<std::int32_t>(stored.size()));
}

// The four purchase figures are copied together from the profile, so they describe the same state
// of it.
void AnalyticsPropertiesHandler::UpdateRevenue(save::ISaveStorage& profile) {
    _userProperties.TotalRevenue(profile.GetTotalRevenue());
    _userProperties.NumberOfPurchase(profile.GetNumberOfPurchase());
    _userProperties.MaxPrice(profile.GetMaximumPayUser());
    _userProperties.LastPurchase(profile.GetLastPurchase());
}

void AnalyticsPropertiesHandler::OnChallengeSerialNumberChanged(const AnalyticsChallengeSerialNumberChangedSignal&) {
    // Without a profile the challenge values stay as they were, and the sync still sends the
    // remaining properties.
    if (save::ISaveStorage* profile = Profile()) UpdateChallengeMode(*profile);
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnStarChestCountChanged(const meta::StarChestCountChangedSignal&) {
    if (save::ISaveStorage* profile = Profile()) _userProperties.StarCount(profile->GetWinStarChestItemsCount());
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnLevelGroupChanged(const online::LevelGroupChangedSignal&) {
    if (save::ISaveStorage* profile = Profile()) _userProperties.LevelGroup(core::EnumToString(profile->GetLevelGroup()));
    SyncProperties();
}

// The complete settings need the version update alone; reports for single kinds are made in
// OnSomeRemoteSettingsLoaded.
void AnalyticsPropertiesHandler::OnRemoteSettingsLoaded(const online::RemoteSettingsLoadedSignal&) { UpdateVersions(); }

void AnalyticsPropertiesHandler::OnEnergyStorageUpdated(const meta::EnergyStorageUpdatedSignal&) {
    // Both storage properties are set before the next call, whose own sync then already includes
    // them.
    UpdateStorage();
    UpdateTimeInfiniteEnergy();
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnPurchase(const meta::PremiumMarketIAPPurchaseSignal&) {
    // The figures come from the profile, not from the signal, so the purchase must be entered
    // there before the signal is fired.
    if (save::ISaveStorage* profile = Profile()) UpdateRevenue(*profile);
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnEventUpdated(const meta::EventUpdatedSignal&) {
    auto event = _eventManager.GetEventForType(meta::EEventType::CollectItemOnLevel);
    // The cast gives null when there is no event or it is of another class. The key count and the
    // flag then stay unchanged, and LateEventSendCoroutine goes on waiting if the flag is not yet
    // set.
    if (auto* collect = dynamic_cast<meta::IEventCollectItemOnLevel*>(event.get())) {
        _userProperties.Keys(collect->GetCurrentCount());
        _isEventsSynced = true;
    }
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnCrossPromoUpdated(const meta::CrossPromoButtonUpdatedSignal&) {
    _userProperties.PromoEnable(_crossPromoButtonManager.GetProjectForUserProperty());
    SyncProperties();
}

// Shared by the Facebook and the other social login signals. It reads both login states and the
// last connected save again, whichever network changed, so the three properties stay consistent
// with each other.
void AnalyticsPropertiesHandler::OnLoginChanged() {
    _userProperties.FacebookConnected(_facebookSdk.IsLogged());
    if (save::ISaveStorage* profile = Profile()) _userProperties.LastSaveConnected(profile->GetLastSaveConnected());
    _userProperties.GPGSConnected(GooglePlayConnected(_socialSystem, false));
    SyncProperties();
}

void AnalyticsPropertiesHandler::OnFacebookLoginChanged(const online::FacebookLoginChangedSignal&) { OnLoginChanged(); }
void AnalyticsPropertiesHandler::OnSocialLoginChanged(const online::SocialSystemLoginChangedSignal&) { OnLoginChanged(); }

}  // namespace analytics
