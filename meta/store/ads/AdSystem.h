#pragma once
// The game's advertising rules: for every placement whether its offer may be
// shown now, the shows through the provider, the rewarded ads counted per
// day ("ads_counter"), and AdSignal around every ad (Start, End, and Showed
// for one watched through). The reward itself is granted by the caller, and
// only when the show answers Success.
//
// Protocol (main thread; project-wide, made at once): construction
// initialises the provider (rewarded only for a payer), subscribes its
// signals and picks the active record among the four variants by the
// running MoreAds option; the container then calls Initialize (the counters
// from the profile) and Dispose (unsubscribes). The variant is picked again
// on LevelGroupChangedSignal and ABTestSettingsChangedSignal (dropping what
// the remote file wrote into the previous one until the file comes again);
// the remote settings write into GetSettings() in place.
//
// - A real-money purchase stops interstitials for the rest of the run.
// - The counters are read again on SaveReloadSignal (a replaced profile has
//   its own), and the day is tested at every trusted clock synchronisation:
//   24 hours or more since its start, or a start in the future (the clock
//   went back), resets the four counters.
// - No interstitial while no backend sign-in has given the profile's
//   creation time; a divisor of the rules below 1 refuses its offer (logged).
// - Without the platform's mediation settings every offer answers no and
//   every show answers Failed (a content error logged at start).
// - The readiness tests allocate nothing but the log line written when a
//   test's answer turns.

#include "app/flow/GameSignals.h"
#include "meta/store/AdSignal.h"
#include "meta/store/IAdSystem.h"
#include "meta/store/ads/AdSettings.h"
#include "meta/store/ads/AdTypes.h"
#include "meta/store/ads/AdsCounterData.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "meta/store/ads/IAdProvider.h"
#include "online/remote/IRemoteAdSettingsTarget.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/signals/SubscriptionToken.h"
#include "save/enums/GameState.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/rewards/IEnergyAds.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class LogSystem;
}
namespace level {
struct LevelSettings;
}
namespace online {
class ABTestManager;
class NetworkTimeManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace meta {

class IBackendProfileAge;
class IMediationSettings;

class AdSystem final : public IAdSystem,
                       public IAdChestSettings,
                       public ui::IRewardedAds,
                       public ui::IEnergyAds,
                       public online::IRemoteAdSettingsTarget,
                       public platform::di::IInitializable,
                       public platform::di::IDisposable {
public:
    using Reward = std::map<analytics::EAnalyticsItemType, int>;
    using Interfaces = platform::di::Interfaces<IAdSystem, IAdChestSettings, ui::IRewardedAds, ui::IEnergyAds, online::IRemoteAdSettingsTarget,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<platform::di::Id<"AdSettingsV1", AdSettings>, platform::di::Id<"AdSettingsV2", AdSettings>,
                             platform::di::Id<"AdSettingsV3", AdSettings>, platform::di::Id<"AdSettingsV4", AdSettings>,
                             IBackendProfileAge&, core::LogSystem*, save::ISaveManager&, online::NetworkTimeManager&,
                             platform::signals::SignalBus&, IAdProvider&, online::ABTestManager*, IMediationSettings*,
                             analytics::IGameAnalyticsGroup*>;

    // The running MoreAds option, as the rules read it.
    enum class MoreAds : int { None = 0, V1 = 1, V2 = 2, V3 = 3, V4 = 4, Other = 5 };

    AdSystem(AdSettings v1, AdSettings v2, AdSettings v3, AdSettings v4, IBackendProfileAge& backendProfile,
             core::LogSystem* logSystem, save::ISaveManager& saveManager,
             online::NetworkTimeManager& networkTimeManager, platform::signals::SignalBus& signalBus,
             IAdProvider& adProvider, online::ABTestManager* abTestManager, IMediationSettings* mediationSettings,
             analytics::IGameAnalyticsGroup* gameAnalyticsGroup);
    ~AdSystem() override;
    AdSystem(const AdSystem&) = delete;
    AdSystem& operator=(const AdSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    bool IsInitialized() const override;
    bool IsSystemReady() const override;
    AdSettings& GetSettings() override { return *_active; }
    const AdSettings& GetSettings() const { return *_active; }
    // The chests' view of the active record.
    AdChestSettings GetAdChestSettings() const override;
    IMediationSettings* GetAdSettings() const { return _mediationSettings; }
    bool IsOnlyRewardedAds() const;
    bool IsOnlyRewardedAdsNow() const { return _onlyRewardedAds; }
    MoreAds GetMoreAds() const { return _moreAds; }
    const AdsCounterData& GetAdsCounterData() const { return _adsCounterData; }
    // The revenue record of the last ad the provider showed (analytics reads it
    // with the Showed signal); none before the first.
    std::optional<AppLovinImpressionData> GetImpressionData() const {
        return _adSystem.GetImpressionData(EAdType::RewardedVideo);
    }

    // ---- placements ----
    bool IsAdChestPlacementReady() const;
    platform::promise::Promise<AdShowResult> ShowAdChestAds(const Reward& reward);
    bool IsAdEnergyRewardReadyToShow() const override;
    platform::promise::Promise<AdShowResult> ShowAdEnergyReward(const Reward& reward) override;
    bool IsAdBoosterRewardReadyToShow(int level, const level::LevelSettings& settings) const override;
    platform::promise::Promise<AdShowResult> ShowAdBoosterReward(const Reward& reward);
    void OnAdBoosterSkip() override {}
    bool IsAdExtraTimeRewardReadyToShow(int level, const level::LevelSettings& settings) const override;
    platform::promise::Promise<AdShowResult> ShowAdExtraTimeReward(const Reward& reward);
    bool IsAdDoubleRewardReadyToShow(int level) const override;
    platform::promise::Promise<AdShowResult> ShowAdDoubleReward(int level, const Reward& reward);
    bool IsAdDoubleChestRewardReadyToShow(int level) const;
    platform::promise::Promise<AdShowResult> ShowAdChestDoubleReward(const Reward& reward);
    bool IsAdInterstitialReadyToShow(int level) const;
    void TryShowInterstitial() override;
    platform::promise::Promise<AdShowResult> ShowInterstitial();

    // ---- the level windows' forms (reward maps by item name) ----
    platform::promise::Promise<AdShowResult> ShowAdBoosterReward(const RewardMap& reward) override;
    platform::promise::Promise<AdShowResult> ShowAdExtraTimeReward(const RewardMap& reward) override;
    platform::promise::Promise<AdShowResult> ShowAdDoubleReward(int level, const RewardMap& reward) override;

    // ---- player classes ----
    bool IsPayUser() const;
    bool IsViewLimitedOrPayUser() const;
    bool IsV3V4() const { return _moreAds == MoreAds::V3 || _moreAds == MoreAds::V4; }
    bool InterstitialIsAllowedByLevelAlternation() const;

    static constexpr int kHeavyWatcherAds = 200;

private:
    void ChangeSettings();
    void LoadCounters();
    void StoreCounters();
    double Now() const;
    save::ISaveStorage* Profile() const;
    bool ProviderReady(AdTypes type, const std::string& (IMediationSettings::*placement)() const) const;
    const std::string& Placement(const std::string& (IMediationSettings::*placement)() const) const;
    bool IsAllowedByCount(bool AdSettings::*hasCount, int AdSettings::*count, int AdSettings::*countForPayers,
                          int counter) const;
    platform::promise::Promise<AdShowResult> ShowRewarded(EAdPlacement placement,
                                                          const std::string& (IMediationSettings::*name)() const,
                                                          const Reward& reward);
    platform::promise::Promise<AdShowResult> CountOnSuccess(platform::promise::Promise<AdShowResult> show,
                                                            int AdsCounterData::*counter);
    static Reward ToReward(const RewardMap& reward);
    // Which readiness test a log line belongs to.
    enum class Readiness : int { Energy, DoubleReward, Booster, ExtraTime, Interstitial, LevelAlternation, Count };
    bool DivisorRefused(int divisor, std::string_view rule, Readiness test) const;

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnABTestSettingsChanged();
    void OnLevelGroupChanged();
    void OnPurchase();
    void OnNetworkTimeReloaded();
    void OnSaveReload();

    // Whether a test's answer differs from its last one: windows poll them
    // every frame, so their lines are written only when the answer turns.
    bool Report(Readiness test, bool answer) const;
    int FailCount(const save::ISaveStorage& profile, int level) const;
    double LastExtraTimeAd(const save::ISaveStorage& profile) const;
    struct ProfileKey {
        int level = 0;
        std::type_index kind = typeid(void);
        std::string text;
    };
    void Trace(const std::string& line) const;

    AdSettings _adSettingsV1;
    AdSettings _adSettingsV2;
    AdSettings _adSettingsV3;
    AdSettings _adSettingsV4;
    AdSettings* _active = &_adSettingsV1;
    MoreAds _moreAds = MoreAds::None;
    std::string _moreAdsValue;
    IBackendProfileAge& _backendProfile;
    core::LogSystem* _logSystem;
    save::ISaveManager& _saveManager;
    online::NetworkTimeManager& _networkTimeManager;
    platform::signals::SignalBus& _signalBus;
    IAdProvider& _adSystem;
    online::ABTestManager* _abTestManager;
    IMediationSettings* _mediationSettings;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup;

    bool _onlyRewardedAds = true;
    AdsCounterData _adsCounterData;
    bool _adsCounterInitialized = false;
    save::GameState _lastInterstitialShowState = save::GameState::Empty;
    // The game's state before the current one, as the state changes report it.
    save::GameState _previousGameState = save::GameState::Empty;
    mutable ProfileKey _failCountKey;
    mutable ProfileKey _extraTimeKey;
    mutable std::array<signed char, static_cast<std::size_t>(Readiness::Count)> _lastAnswers{-1, -1, -1, -1, -1, -1};
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace meta
