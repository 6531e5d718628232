/*
 * Decides when an ad may be offered, shows it through the ad provider and records the outcome in
 * the profile. The AB test picks one of four settings variants, and the readiness tests check it
 * against the profile, the day's counters, the clock and the provider. A show stamps the profile,
 * fires signals around the provider's promise and, for the offers with a counter, counts a
 * success. Signals keep the variant, the previous game state and the counters up to date.
 * Initialize has to run before the counters reflect the profile, and Dispose ends the signal
 * handlers.
 */
#include "meta/store/ads/AdSystem.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "level/tasks/LevelSettings.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/ads/AdsJson.h"
#include "meta/store/ads/IBackendProfileAge.h"
#include "meta/store/ads/IMediationSettings.h"
#include "online/network/NetworkTimeManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "ui/windows/level/AdFailure.h"

#include <chrono>
#include <typeinfo>

namespace meta {

using platform::promise::Promise;
using save::GameState;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

// A value outside the three names falls through the switch and is logged as its number.
std::string ResultName(AdShowResult result) {
    switch (result) {
        case AdShowResult::Success: return "Success";
        case AdShowResult::Skipped: return "Skipped";
        case AdShowResult::Failed: return "Failed";
    }
    return std::to_string(static_cast<int>(result));
}

// The match is exact, letter case included. An unknown value becomes Other, for which
// ChangeSettings picks the V1 settings and the readiness switches take their default branch.
AdSystem::MoreAds MoreAdsOf(std::string_view value) {
    if (value == "MORE_ADS_V1") return AdSystem::MoreAds::V1;
    if (value == "MORE_ADS_V2") return AdSystem::MoreAds::V2;
    if (value == "MORE_ADS_V3") return AdSystem::MoreAds::V3;
    if (value == "MORE_ADS_V4") return AdSystem::MoreAds::V4;
    return AdSystem::MoreAds::Other;
}

constexpr double kDaySeconds = 24.0 * 3600.0;

}  // namespace

AdSystem::AdSystem(AdSettings v1, AdSettings v2, AdSettings v3, AdSettings v4, IBackendProfileAge& backendProfile,
                   core::LogSystem* logSystem, save::ISaveManager& saveManager,
                   online::NetworkTimeManager& networkTimeManager, platform::signals::SignalBus& signalBus,
                   IAdProvider& adProvider, online::ABTestManager* abTestManager,
                   IMediationSettings* mediationSettings, analytics::IGameAnalyticsGroup* gameAnalyticsGroup)
    : _adSettingsV1(std::move(v1)),
      _adSettingsV2(std::move(v2)),
      _adSettingsV3(std::move(v3)),
      _adSettingsV4(std::move(v4)),
      _backendProfile(backendProfile),
      _logSystem(logSystem),
      _saveManager(saveManager),
      _networkTimeManager(networkTimeManager),
      _signalBus(signalBus),
      _adSystem(adProvider),
      _abTestManager(abTestManager),
      _mediationSettings(mediationSettings),
      _gameAnalyticsGroup(gameAnalyticsGroup) {
    // Missing mediation settings do not stop construction: ProviderReady then answers false for
    // each offer and the shows resolve to Failed. The error is logged here once, as the readiness
    // tests run too often to repeat it.
    if (_mediationSettings == nullptr) {
        const std::string line =
            "[Ads][AdSystem] No mediation settings for this platform: the ad system installer's PlatformSettings "
            "has no Android record; no ad is offered";
        if (_logSystem != nullptr) {
            _logSystem->LogError(line);
        } else {
            core::LogSystem::Error(line);
        }
    }
    // The payer flag comes from the active storage, so with no storage at this point the provider
    // is initialized as for a non-payer.
    _adSystem.Initialize(IsPayUser());
    auto& bus = _signalBus;
    // Each subscription depends on its signal being declared, so the system can also be built in a
    // setup where some of the signals' sources are not installed.
    if (bus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _subscriptions.push_back(bus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); }));
    }
    if (bus.IsDeclared<online::LevelGroupChangedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<online::LevelGroupChangedSignal>([this] { OnLevelGroupChanged(); }));
    }
    if (bus.IsDeclared<online::ABTestSettingsChangedSignal>()) {
        _subscriptions.push_back(
            bus.Subscribe<online::ABTestSettingsChangedSignal>([this] { OnABTestSettingsChanged(); }));
    }
    if (bus.IsDeclared<PremiumMarketIAPPurchaseSignal>()) {
        _subscriptions.push_back(bus.Subscribe<PremiumMarketIAPPurchaseSignal>([this] { OnPurchase(); }));
    }
    if (devtools::IsDeveloperBuild() && bus.IsDeclared<devtools::DevModeCommandSignal>()) {
        _subscriptions.push_back(
            bus.Subscribe<devtools::DevModeCommandSignal>([this](const devtools::DevModeCommandSignal& signal) {
                // Other developer commands pass through here too and must leave the profile alone.
                if (signal.Command != devtools::DevModeCommandSignal::ECommand::RestoreChests) return;
                if (save::ISaveStorage* profile = Profile()) {
                    profile->SetLastTimeAdBoosterReward(0);
                    // With a stamp of 0 the elapsed time equals Now() itself, which ends the
                    // extra-time wait as soon as Now() exceeds the timeout.
                    profile->SetLastTimeAdExtraTimeReward(0);
                }
            }));
    }
    if (bus.IsDeclared<online::NetworkTimeReloadedSignal>()) {
        _subscriptions.push_back(bus.Subscribe<online::NetworkTimeReloadedSignal>([this] { OnNetworkTimeReloaded(); }));
    }
    if (bus.IsDeclared<save::SaveReloadSignal>()) {
        _subscriptions.push_back(bus.Subscribe<save::SaveReloadSignal>([this] { OnSaveReload(); }));
    }
    ChangeSettings();
    // A cached copy of the payer state that ShowInterstitial reads. It is refreshed when the AB
    // test settings change and set outright by OnPurchase, so a payer flag changed in the profile
    // by other means is not seen until then.
    _onlyRewardedAds = IsPayUser();
    ChangeSettings();
}

// Promise callbacks can outlive this object. They hold a weak pointer to _alive and check it
// before they touch a member, so a new callback that captures this needs the same check.
AdSystem::~AdSystem() { *_alive = false; }

// The counters are read from the profile here and not in the constructor; a daily limit tested
// earlier does not see the stored counts.
void AdSystem::Initialize() { LoadCounters(); }

// Drops the signal handlers, which capture a bare this. Shows already under way are not cancelled;
// their callbacks look at _alive instead.
void AdSystem::Dispose() { _subscriptions.clear(); }

// ---- state ----------------------------------------------------------------

save::ISaveStorage* AdSystem::Profile() const { return _saveManager.GetActiveStorage(); }

double AdSystem::Now() const { return _networkTimeManager.GetTotalSeconds(); }

// The keys are built once per level and kind of storage: the readiness tests
// run every frame and must not allocate.
int AdSystem::FailCount(const save::ISaveStorage& profile, int level) const {
    const std::type_index kind(typeid(profile));
    // The cached key is rebuilt when the level or the dynamic type of the storage changes. Only
    // the key text is cached: the count itself is read from the given profile on each call, so a
    // new fail is seen at once.
    if (_failCountKey.level != level || _failCountKey.kind != kind || _failCountKey.text.empty()) {
        _failCountKey = {level, kind, profile.GetFailLevelCountKey(level, save::ELevelType::Current)};
    }
    return profile.Get<std::int32_t>(_failCountKey.text, 0);
}

double AdSystem::LastExtraTimeAd(const save::ISaveStorage& profile) const {
    const std::type_index kind(typeid(profile));
    // Works like the key cache in FailCount, but this key does not depend on a level, so the level
    // slot stays 0 and is not compared.
    if (_extraTimeKey.kind != kind || _extraTimeKey.text.empty()) {
        _extraTimeKey = {0, kind, profile.GetLastTimeAdExtraTimeRewardKey()};
    }
    return profile.Get<double>(_extraTimeKey.text, 0.0);
}

// Returns true only when the answer for this test differs from the last one reported, and
// remembers the new one. Callers trace on true, which gives one log line per change instead of one
// per frame. Calls that share a Readiness value share the memory.
bool AdSystem::Report(Readiness test, bool answer) const {
    signed char& last = _lastAnswers[static_cast<std::size_t>(test)];
    const signed char now = answer ? 1 : 0;
    if (last == now) return false;
    last = now;
    return true;
}

void AdSystem::Trace(const std::string& line) const {
    if (_logSystem != nullptr) {
        _logSystem->LogTrace(line);
    } else {
        core::LogSystem::Trace(line);
    }
}

// Without an active profile the counters fall back to their defaults, and StoreCounters writes
// nothing, so counts made in that state last no longer than the next load.
void AdSystem::LoadCounters() {
    save::ISaveStorage* profile = Profile();
    _adsCounterData = profile ? profile->GetAdsCounterData<AdsCounterData>() : AdsCounterData{};
}

void AdSystem::StoreCounters() {
    if (save::ISaveStorage* profile = Profile()) profile->SetAdsCounterData<AdsCounterData>(_adsCounterData);
}

// Reads the running MoreAds test again and points _active at the matching variant. No running
// test, V1 and an unknown value all lead to the V1 settings. The readiness tests dereference
// _active without a null check, so this has to run before the first of them; the constructor sees
// to that.
void AdSystem::ChangeSettings() {
    _moreAds = MoreAds::None;
    _moreAdsValue.clear();
    if (_abTestManager != nullptr) {
        if (auto test = _abTestManager->GetRunningMultipleTest("MoreAds")) {
            _moreAdsValue = test->GetOptionValue();
            _moreAds = MoreAdsOf(_moreAdsValue);
        }
    }
    AdSettings* chosen = &_adSettingsV1;
    if (_moreAds == MoreAds::V2) chosen = &_adSettingsV2;
    if (_moreAds == MoreAds::V3) chosen = &_adSettingsV3;
    if (_moreAds == MoreAds::V4) chosen = &_adSettingsV4;
    _active = chosen;
}

bool AdSystem::IsInitialized() const { return _adSystem.IsInitialized(); }
bool AdSystem::IsSystemReady() const { return _adSystem.IsSystemReady(); }

// With no active profile the player counts as a non-payer.
bool AdSystem::IsPayUser() const {
    save::ISaveStorage* profile = Profile();
    return profile != nullptr && profile->GetIsPayUser();
}

bool AdSystem::IsOnlyRewardedAds() const { return IsPayUser(); }

// Puts heavy ad watchers on the payers' daily limits as well. The bound is exclusive: a watch
// count equal to kHeavyWatcherAds does not qualify yet.
bool AdSystem::IsViewLimitedOrPayUser() const {
    save::ISaveStorage* profile = Profile();
    if (profile != nullptr && profile->GetAdWatchesCount() > kHeavyWatcherAds) return true;
    return IsPayUser();
}

const std::string& AdSystem::Placement(const std::string& (IMediationSettings::*placement)() const) const {
    // Static, because the function returns a reference and the empty text must outlive the call.
    static const std::string none;
    return _mediationSettings != nullptr ? (_mediationSettings->*placement)() : none;
}

// The null check comes first and guards the placement call. Every rewarded offer and the
// interstitial pass through here, which makes missing mediation settings refuse them all.
bool AdSystem::ProviderReady(AdTypes type, const std::string& (IMediationSettings::*placement)() const) const {
    return _mediationSettings != nullptr && _adSystem.IsReady(type, (_mediationSettings->*placement)());
}

// The member pointers let the offers share one rule for different fields of the settings. Without
// the hasCount switch there is no limit; with a limit of 5, counters 0 to 4 pass and 5 is refused.
bool AdSystem::IsAllowedByCount(bool AdSettings::*hasCount, int AdSettings::*count, int AdSettings::*countForPayers,
                                int counter) const {
    const AdSettings& settings = *_active;
    if (!(settings.*hasCount)) return true;
    int limit = settings.*count;
    // The payers' limit also applies to heavy watchers. When IsV3V4() holds it is taken from the
    // V2 settings and not from the active variant, so changing it in V3 or V4 has no effect here.
    if (IsViewLimitedOrPayUser()) limit = (IsV3V4() ? _adSettingsV2 : settings).*countForPayers;
    return counter < limit;
}

// Guards the % operations of the readiness tests: the divisors come from settings that can be
// changed from outside, and a zero would be undefined behaviour. Returns true when the offer must
// be refused, and traces that only when the test's answer changes.
bool AdSystem::DivisorRefused(int divisor, std::string_view rule, Readiness test) const {
    if (divisor >= 1) return false;
    if (Report(test, false)) {
        Trace("[Ads][AdSystem] " + std::string(rule) + " is " + std::to_string(divisor) +
              ", below 1: the offer is refused");
    }
    return true;
}

// ---- readiness --------------------------------------------------------------

AdChestSettings AdSystem::GetAdChestSettings() const {
    const AdSettings& active = GetSettings();
    return AdChestSettings{active.AdChestEnabled, active.AdChestMinimumLevel, active.AdChestIntervalInMinutes};
}

// Covers just the daily count and the provider. The enabled switch, minimum level and interval in
// minutes are handed out by GetAdChestSettings, so a caller has to apply them itself.
bool AdSystem::IsAdChestPlacementReady() const {
    return IsAllowedByCount(&AdSettings::AdChestHasCountInDay, &AdSettings::AdChestCountInDay,
                            &AdSettings::AdChestCountInDayForPayers, _adsCounterData.AdChestCount) &&
           ProviderReady(AdTypes::Rewarded, &IMediationSettings::GetAdChestPlacement);
}

bool AdSystem::IsAdEnergyRewardReadyToShow() const {
    const AdSettings& settings = *_active;
    save::ISaveStorage* profile = Profile();
    const bool ready = ProviderReady(AdTypes::Rewarded, &IMediationSettings::GetAdEnergyPlacement);
    const bool isAllowedByCount =
        IsAllowedByCount(&AdSettings::AdEnergyRewardHasCountInDay, &AdSettings::AdEnergyRewardCountInDay,
                         &AdSettings::AdEnergyRewardCountInDayForPayers, _adsCounterData.AdEnergyRewardCount);
    // Without a profile the last show counts as time 0.
    const double last = profile ? profile->GetLastTimeAdEnergyReward() : 0.0;
    // The comparison is strict: with a timeout of 86400, exactly 86400 seconds after the last
    // request the offer is still closed. ShowAdEnergyReward writes the stamp when the show is
    // requested.
    const bool isTimeIntervalAllowed = Now() - last > settings.AdEnergyTimeout;
    const bool answer = settings.AdEnergyRewardEnabled && isAllowedByCount && isTimeIntervalAllowed && ready;
    if (Report(Readiness::Energy, answer)) {
        Trace(std::string("[Ads][AdEnergyReward] ready: ") + Bool(ready) + " isAllowedByCount: " +
              Bool(isAllowedByCount) + " " + "isTimeIntervalAllowed: " + Bool(isTimeIntervalAllowed));
    }
    return answer;
}

bool AdSystem::IsAdDoubleRewardReadyToShow(int level) const {
    const AdSettings& settings = *_active;
    save::ISaveStorage* profile = Profile();
    const bool isAllowedByCount =
        IsAllowedByCount(&AdSettings::AdDoubleRewardHasCountInDay, &AdSettings::AdDoubleRewardCountInDay,
                         &AdSettings::AdDoubleRewardCountInDayForPayers, _adsCounterData.AdDoubleRewardCount);
    const double last = profile ? profile->GetLastTimeAdDoubleReward() : -100.0;
    const bool allowedByTime = Now() - last > settings.AdDoubleRewardTimeout;
    const bool ready = ProviderReady(AdTypes::Rewarded, &IMediationSettings::GetAdDoubleRewardPlacement);
    // The given level is compared one higher, so with a minimum of 4 the offer opens at level 3.
    const bool answer = isAllowedByCount && allowedByTime && ready && settings.AdDoubleRewardEnabled &&
                        level + 1 >= settings.AdDoubleRewardMinLevel;
    if (Report(Readiness::DoubleReward, answer)) {
        Trace(std::string("[Ads][AdDoubleReward] ready:") + Bool(ready) + " " + "allowedByTime:" +
              Bool(allowedByTime) + " isAllowedByCount:" + Bool(isAllowedByCount));
    }
    return answer;
}

// Payers never get this offer. The gap is measured from the level stored by the last successful
// rewarded ad of any placement: with the defaults and an ad at level 25, level 45 is the first to
// pass, since 45 - 25 = 20. The minimum is exclusive, so 30 itself is refused.
bool AdSystem::IsAdDoubleChestRewardReadyToShow(int level) const {
    if (IsPayUser()) return false;
    const AdSettings& settings = *_active;
    save::ISaveStorage* profile = Profile();
    const int lastLevel = profile ? profile->GetLastLevelWhenAdShowed() : 0;
    return level > settings.AdDoubleChestRewardMinLevel &&
           ProviderReady(AdTypes::Rewarded, &IMediationSettings::GetAdChestDoubleRewardPlacement) &&
           level - lastLevel >= settings.AdDoubleChestRewardLevelWithoutAds;
}

// Combines the fail count, level, difficulty, interval, daily count and provider; all must agree.
// Payers get a rule set of their own, including its enabled switch, and are left out of the
// special rules from level 1000 on.
bool AdSystem::IsAdBoosterRewardReadyToShow(int level, const level::LevelSettings& levelSettings) const {
    const bool payer = IsPayUser();
    const AdBoosterReward& rules = payer ? _active->AdBoosterRewardForPayers : _active->AdBoosterReward;
    if (!rules.AdBoosterRewardEnabled) {
        if (Report(Readiness::Booster, false)) Trace("[Ads][ADBOOSTER] Not enabled at settings");
        return false;
    }
    save::ISaveStorage* profile = Profile();
    const int failCount = profile ? FailCount(*profile, level) : 0;
    const int intervalCounter = profile ? profile->GetLowDifficultyLevelsCount() : 0;
    const bool allowedByFailCount = failCount < rules.AdBoosterRewardFailCount;
    // Exclusive, unlike the extra-time minimum: with 13 the first level to pass is 14.
    const bool allowedByLevel = level > rules.AdBoosterRewardMinLevel;
    bool allowedByHard = levelSettings.Hard < rules.AdBoosterRewardHardLevelAccess;
    int divisor = rules.AdBoosterRewardIntervalInLevels;
    int dividend = intervalCounter;
    // From level 1000 on, the V2 to V4 variants replace the difficulty bound and the interval of
    // the settings for non-payers. The interval then runs over the level number instead of the
    // low-difficulty counter: V2 passes 1002 but not 1003, V4 passes 1002 (3 * 334) but not 1003.
    // The fail count, minimum level and daily count still apply.
    if (!payer && level >= 1000) {
        switch (_moreAds) {
            case MoreAds::V2:
                allowedByHard = true;
                dividend = level;
                divisor = 2;
                break;
            case MoreAds::V3:
                allowedByHard = levelSettings.Hard < 2;
                dividend = level;
                divisor = 2;
                break;
            case MoreAds::V4:
                allowedByHard = levelSettings.Hard < 1;
                dividend = level;
                divisor = 3;
                break;
            default: break;
        }
    }
    // Has to stay after the switch, which may replace the divisor, and before the % below.
    if (DivisorRefused(divisor, "AdBoosterRewardIntervalInLevels", Readiness::Booster)) return false;
    // A counter of 0 also passes, as 0 is divisible by any interval.
    const bool allowedByInterval = dividend % divisor == 0;
    const bool allowedByCountPerDay =
        !rules.AdBoosterRewardHasCountInDay || _adsCounterData.AdBoosterCount < rules.AdBoosterRewardCountInDay;
    const bool isAdReady = ProviderReady(AdTypes::Rewarded, &IMediationSettings::GetAdBoosterRewardPlacement);
    const bool answer = allowedByFailCount && allowedByLevel && allowedByHard && allowedByInterval &&
                        allowedByCountPerDay && isAdReady;
    // One Readiness slot serves the disabled, bad-divisor and full answers, so a refusal for a new
    // reason is not traced while the answer stays false.
    if (Report(Readiness::Booster, answer)) {
        Trace("[Ads][ADBOOSTER] moreAds:" + (_moreAds == MoreAds::None ? std::string("unknwn") : _moreAdsValue) + " " +
              "isPayUser:" + Bool(payer) + " " + "failCount:" + std::to_string(failCount) + " " +
              "ls_hard:" + std::to_string(levelSettings.Hard) + " " + "ls_level:" + std::to_string(levelSettings.Level) +
              " " + "currentLevel:" + std::to_string(level) + " " + "dayCount:" +
              std::to_string(_adsCounterData.AdBoosterCount) + " " + "intervalCounter:" + std::to_string(intervalCounter));
        Trace(std::string("[Ads][ADBOOSTER] isAdReady:") + Bool(isAdReady) + " " + "allowedByFailCount:" +
              Bool(allowedByFailCount) + " " + "allowedByHard:" + Bool(allowedByHard) + " " + "allowedByLevel:" +
              Bool(allowedByLevel) + " " + "allowedByInterval:" + Bool(allowedByInterval) + " " +
              "allowedByCountPerDay:" + Bool(allowedByCountPerDay));
    }
    return answer;
}

// Needs both a fail rule and a level rule. V2 to V4 fix the numbers in code: V3, for example, asks
// for at least 3 fails and a level divisible by 3. The other cases take them from the settings.
// The minimum level and the Hard limit below 2 hold in every branch.
bool AdSystem::IsAdExtraTimeRewardReadyToShow(int level, const level::LevelSettings& levelSettings) const {
    const AdExtraTimeReward& rules = IsPayUser() ? _active->AdExtraTimeRewardForPayers : _active->AdExtraTimeReward;
    if (!rules.AdExtraTimeRewardEnabled) return false;
    save::ISaveStorage* profile = Profile();
    const int failCount = profile ? FailCount(*profile, level) : 0;
    const bool easy = levelSettings.Hard < 2;
    const bool minimum = level >= rules.AdExtraTimeMinLevel;
    bool failRule = false;
    bool levelRule = false;
    switch (_moreAds) {
        case MoreAds::V2:
            failRule = failCount > 1;
            levelRule = level % 2 == 0 && minimum && easy;
            break;
        case MoreAds::V3:
            failRule = failCount > 2;
            levelRule = level % 3 == 0 && minimum && easy;
            break;
        case MoreAds::V4:
            failRule = failCount > 3;
            levelRule = level % 4 == 0 && minimum && easy;
            break;
        default:
            // Both divisors are checked before either % runs. V2 to V4 do not get here, so a bad
            // value in the settings cannot close the offer for them.
            if (DivisorRefused(rules.AdExtraTimeFailCount, "AdExtraTimeFailCount", Readiness::ExtraTime) ||
                DivisorRefused(rules.AdExtraTimeIntervalInLevels, "AdExtraTimeIntervalInLevels", Readiness::ExtraTime)) {
                return false;
            }
            // The offer comes just before each full group of fails: with 6, fail counts 5, 11 and
            // 17 pass, since 5 + 1 = 6. The extra bound keeps 0 and 1 out when the setting is 1 or
            // 2.
            failRule = failCount > 1 && (failCount + 1) % rules.AdExtraTimeFailCount == 0;
            levelRule = minimum && level % rules.AdExtraTimeIntervalInLevels == 0 && easy;
            break;
    }
    const double last = profile ? LastExtraTimeAd(*profile) : 0.0;
    const bool answer = ProviderReady(AdTypes::Rewarded, &IMediationSettings::GetAdExtraTimePlacement) && failRule &&
                        Now() - last > rules.AdExtraTimeTimeout && levelRule &&
                        _adsCounterData.AdBoosterCount < rules.AdExtraTimeCountInDay;
    Report(Readiness::ExtraTime, answer);
    return answer;
}

// Decides by the profile's current level, not by the level that IsAdInterstitialReadyToShow was
// given, which TryShowInterstitial makes one higher. In interval mode with minimum 7 and interval
// 2, levels 8, 10 and 12 pass; otherwise the level has to be in the list.
bool AdSystem::InterstitialIsAllowedByLevelAlternation() const {
    const AdInterstitial& rules = IsPayUser() ? _active->AdInterstitialForPayers : _active->AdInterstitial;
    save::ISaveStorage* profile = Profile();
    const int current = profile ? profile->GetCurrentLevel() : 0;
    bool allowed = false;
    if (rules.IsAdInterstitialInterval) {
        if (DivisorRefused(rules.AdInterstitialIntervalInLevels, "AdInterstitialIntervalInLevels",
                           Readiness::LevelAlternation)) {
            return false;
        }
        allowed = current >= rules.AdInterstitialMinimumLevel && current % rules.AdInterstitialIntervalInLevels == 0;
    } else {
        for (int listed : rules.AdInterstitialLevels) allowed = allowed || listed == current;
    }
    // Report stands first in the condition so that an allowed answer is remembered too; with the
    // order swapped, a later refusal could go untraced.
    if (Report(Readiness::LevelAlternation, allowed) && !allowed) {
        std::string line = "[Ads][AdSystem] Interstitial not allowed by level alternation, Current level:" +
                           std::to_string(current);
        if (rules.IsAdInterstitialInterval) {
            line += ",\nMinimum level:" + std::to_string(rules.AdInterstitialMinimumLevel) + ", break";
        }
        Trace(line);
    }
    return allowed;
}

// Works in two stages: the switch, the profile's age and the provider can refuse at once, then the
// state the game has just left decides. It relies on OnGameStateChanged for that state, so asking
// before the transition is signalled judges the one before it.
bool AdSystem::IsAdInterstitialReadyToShow(int level) const {
    const AdInterstitial& rules = IsPayUser() ? _active->AdInterstitialForPayers : _active->AdInterstitial;
    if (!rules.AdInterstitialEnabled) return false;
    // An unknown age refuses the ad, so interstitials wait until the backend has supplied the
    // creation time.
    const std::optional<core::DateTime> created = _backendProfile.GetProfileCreated();
    if (!created) {
        if (Report(Readiness::Interstitial, false)) {
            Trace("[Ads][AdSystem] Interstitial not allowed: no backend sign-in has given the profile's age, break");
        }
        return false;
    }
    const auto now = _networkTimeManager.GetUTCDateTimeWithTimeZone();
    // Fractional hours, so the young-profile period is not cut short by rounding: 23.9 hours are
    // still below 24.
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - *created).count();
    if (hours < rules.AdInterstitialSkipFirstHour) {
        if (Report(Readiness::Interstitial, false)) {
            Trace("[Ads][AdSystem] Interstitial not allowed by time, Profile created: " +
                  std::to_string(created->time_since_epoch().count() / 1000) + ", " +
                  "Timeout: " + std::to_string(rules.AdInterstitialSkipFirstHour) + ", break");
        }
        return false;
    }
    if (!ProviderReady(AdTypes::Interstitial, &IMediationSettings::GetAdInterstitialPlacement)) {
        if (Report(Readiness::Interstitial, false)) {
            Trace("[Ads][AdSystem] Interstitial system not ready, placement: " +
                  Placement(&IMediationSettings::GetAdInterstitialPlacement) + ", break");
        }
        return false;
    }
    const GameState previous = _previousGameState;
    // The two each-level modes differ in where they apply: this one counts after a victory only,
    // while the mode below also covers leaving PreGameplay, Gameplay and GameOver.
    const bool eachLevelPassed =
        rules.AdInterstitialEachLevelPassed && level >= rules.AdInterstitialEachLevelPassedMinLevel;
    const bool eachLevelMode = rules.AdInterstitialEachLevelMode && level >= rules.AdInterstitialEachLevelModeMinLevel;
    const bool shownInLastGame =
        _lastInterstitialShowState == GameState::PreGameplay || _lastInterstitialShowState == GameState::Gameplay;
    bool allowed = false;
    // The alternation rule is asked only after a victory and only when the each-level rule has not
    // already allowed the ad, so its trace appears in no other case.
    if (previous == GameState::Victory && (eachLevelPassed || InterstitialIsAllowedByLevelAlternation())) allowed = true;
    if ((previous == GameState::PreGameplay || previous == GameState::Gameplay || previous == GameState::GameOver ||
         previous == GameState::Victory) &&
        eachLevelMode) {
        allowed = true;
    }
    // Must come last, as it overrides both grants above. An ad attempted on leaving PreGameplay or
    // Gameplay blocks the one after the same game's victory or defeat, until a level is loaded
    // from the menu and OnGameStateChanged clears the mark.
    if ((previous == GameState::GameOver || previous == GameState::Victory) && shownInLastGame) allowed = false;
    if (Report(Readiness::Interstitial, allowed)) {
        Trace("[Ads][AdSystem] IsAdInterstitialReadyToShow. previousState: " + core::EnumToString(previous) + ", " +
              "allowedByEachLevelPassed: " + Bool(eachLevelPassed) + ", " + "allowedByEachLevelMode: " +
              Bool(eachLevelMode) + ", " + "isAdShowInLastGame: " + Bool(shownInLastGame));
    }
    return allowed;
}

// ---- shows ------------------------------------------------------------------

AdSystem::Reward AdSystem::ToReward(const RewardMap& reward) {
    Reward converted;
    // Names that match no EAnalyticsItemType are dropped, and counts are added up in case two
    // names resolve to the same type.
    for (const auto& [name, count] : reward) {
        if (auto type = core::EnumFromName<analytics::EAnalyticsItemType>(name)) converted[*type] += count;
    }
    return converted;
}

// The common path of all rewarded offers. It fires a default AdSignal before the show and an End
// signal after it on success, skip and failure results alike, so listeners can pair the two. A
// rejected promise skips the handler and passes on to the caller.
Promise<AdShowResult> AdSystem::ShowRewarded(EAdPlacement placement,
                                            const std::string& (IMediationSettings::*name)() const,
                                            const Reward& reward) {
    _signalBus.Fire(AdSignal{});
    // A rewarded ad also moves the interstitial stamp, at the request and whatever the result.
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeAdInterstitial(Now());
    // The opening signal has already been fired, so this early exit fires the End signal itself
    // before it resolves to Failed.
    if (_mediationSettings == nullptr) {
        Trace("[Ads] Show Rewarded ads with result: Failed");
        _signalBus.Fire(AdSignal{EAdType::Banner, EAdPlacement::AdChest, EAdState::End, {}, {}});
        return Promise<AdShowResult>::Resolved(AdShowResult::Failed);
    }
    std::weak_ptr<bool> alive = _alive;
    return _adSystem.ShowRewarded(AdTypes::Rewarded, (_mediationSettings->*name)(), {})
        .Then([this, alive, placement, reward](AdShowResult result) {
            // The result still goes to the caller after this object is gone, but no member may be
            // used any more.
            if (auto live = alive.lock(); !live || !*live) return result;
            Trace("[Ads] Show Rewarded ads with result: " + ResultName(result));
            if (result == AdShowResult::Success) {
                _saveManager.Save(true);
                _signalBus.Fire(AdSignal{EAdType::RewardedVideo, placement, EAdState::Showed, reward,
                                         _adSystem.GetImpressionData(EAdType::RewardedVideo)});
                // This is the level from which IsAdDoubleChestRewardReadyToShow measures its gap;
                // interstitials do not move it.
                if (save::ISaveStorage* profile = Profile()) profile->SetLastLevelWhenAdShowed(profile->GetCurrentLevel());
            }
            _signalBus.Fire(AdSignal{EAdType::Banner, EAdPlacement::AdChest, EAdState::End, {}, {}});
            return result;
        });
}

// Adds the daily count to a show. Its handler is chained behind the one in ShowRewarded, so the
// counter goes up after the Showed and End signals have fired. Skipped and failed shows use up
// nothing of the daily limit.
Promise<AdShowResult> AdSystem::CountOnSuccess(Promise<AdShowResult> show, int AdsCounterData::*counter) {
    std::weak_ptr<bool> alive = _alive;
    return show.Then([this, alive, counter](AdShowResult result) {
        if (auto live = alive.lock(); live && *live && result == AdShowResult::Success) {
            // The member pointer is applied to the counters as they are now, so a reload or daily
            // reset during the ad is respected.
            ++(_adsCounterData.*counter);
            StoreCounters();
        }
        return result;
    });
}

Promise<AdShowResult> AdSystem::ShowAdChestAds(const Reward& reward) {
    return CountOnSuccess(ShowRewarded(EAdPlacement::AdChest, &IMediationSettings::GetAdChestPlacement, reward),
                          &AdsCounterData::AdChestCount);
}

Promise<AdShowResult> AdSystem::ShowAdEnergyReward(const Reward& reward) {
    // Stamped before the ad runs, so a skipped or failed show starts the wait again as well, while
    // the daily counter needs a success.
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeAdEnergyReward(Now());
    return CountOnSuccess(ShowRewarded(EAdPlacement::LifesForAd, &IMediationSettings::GetAdEnergyPlacement, reward),
                          &AdsCounterData::AdEnergyRewardCount);
}

Promise<AdShowResult> AdSystem::ShowAdBoosterReward(const Reward& reward) {
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeAdBoosterReward(Now());
    return CountOnSuccess(
        ShowRewarded(EAdPlacement::RandomBooster, &IMediationSettings::GetAdBoosterRewardPlacement, reward),
        &AdsCounterData::AdBoosterCount);
}

Promise<AdShowResult> AdSystem::ShowAdExtraTimeReward(const Reward& reward) {
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeAdExtraTimeReward(Now());
    return ShowRewarded(EAdPlacement::AdExtraTime, &IMediationSettings::GetAdExtraTimePlacement, reward);
}

Promise<AdShowResult> AdSystem::ShowAdDoubleReward(int level, const Reward& reward) {
    // Level and time are stored together at the request, and both are left out without a profile;
    // the show itself goes on.
    if (save::ISaveStorage* profile = Profile()) {
        profile->SetLastLevelDoubleReward(level);
        profile->SetLastTimeAdDoubleReward(Now());
    }
    return CountOnSuccess(
        ShowRewarded(EAdPlacement::DoubleCoins, &IMediationSettings::GetAdDoubleRewardPlacement, reward),
        &AdsCounterData::AdDoubleRewardCount);
}

Promise<AdShowResult> AdSystem::ShowAdChestDoubleReward(const Reward& reward) {
    return ShowRewarded(EAdPlacement::DoubleChest, &IMediationSettings::GetAdChestDoubleRewardPlacement, reward);
}

Promise<AdShowResult> AdSystem::ShowAdBoosterReward(const RewardMap& reward) {
    return ShowAdBoosterReward(ToReward(reward));
}
Promise<AdShowResult> AdSystem::ShowAdExtraTimeReward(const RewardMap& reward) {
    return ShowAdExtraTimeReward(ToReward(reward));
}
Promise<AdShowResult> AdSystem::ShowAdDoubleReward(int level, const RewardMap& reward) {
    return ShowAdDoubleReward(level, ToReward(reward));
}

// Asks for readiness, marks the attempt and shows the ad without waiting for it. Nothing is
// returned, so callers cannot tell whether an ad came up.
void AdSystem::TryShowInterstitial() {
    save::ISaveStorage* profile = Profile();
    // The profile's level plus one is what the each-level minimums are compared with: a stored 99
    // meets a minimum of 100.
    const int level = profile ? profile->GetCurrentLevel() + 1 : 1;
    if (!IsAdInterstitialReadyToShow(level)) return;
    Trace("[Ads][AdSystem] Try show Interstitial");
    // Marked before the result is known, so a failed attempt also blocks the ad at the end of the
    // same game.
    _lastInterstitialShowState = _previousGameState;
    std::weak_ptr<bool> alive = _alive;
    // A rejected show ends here: the error is turned into a code and message for analytics and the
    // promise resolves to Failed, so the exception goes no further.
    ShowInterstitial().Catch([this, alive](std::exception_ptr error) {
        if (auto live = alive.lock(); !live || !*live) return AdShowResult::Failed;
        const ui::AdFailure failure = ui::DescribeAdFailure(error);
        if (_gameAnalyticsGroup != nullptr) {
            _gameAnalyticsGroup->AdException(EAdPlacement::Interstitial, failure.Code, failure.Message);
        }
        return AdShowResult::Failed;
    });
}

Promise<AdShowResult> AdSystem::ShowInterstitial() {
    // Payers and a missing provider setup leave before any signal or stamp, so listeners see
    // neither a start nor an End for this refusal.
    if (_onlyRewardedAds || _mediationSettings == nullptr) return Promise<AdShowResult>::Resolved(AdShowResult::Failed);
    _signalBus.Fire(AdSignal{});
    if (save::ISaveStorage* profile = Profile()) profile->SetLastTimeAdInterstitial(Now());
    std::weak_ptr<bool> alive = _alive;
    return _adSystem.ShowInterstitial(AdTypes::Interstitial, _mediationSettings->GetAdInterstitialPlacement())
        .Then([this, alive](AdShowResult result) {
            if (auto live = alive.lock(); !live || !*live) return result;
            Trace("[Ads] Show interstitial ads with result: " + ResultName(result));
            // Only a success saves the profile and fires Showed with the impression data; the End
            // signal below follows every result that arrives.
            if (result == AdShowResult::Success) {
                _saveManager.Save(true);
                _signalBus.Fire(AdSignal{EAdType::Interstitial, EAdPlacement::Interstitial, EAdState::Showed, {},
                                         _adSystem.GetImpressionData(EAdType::Interstitial)});
            }
            _signalBus.Fire(AdSignal{EAdType::Banner, EAdPlacement::AdChest, EAdState::End, {}, {}});
            return result;
        });
}

// ---- signals ----------------------------------------------------------------

void AdSystem::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // The signal is a pointer and may be null; the known state is then kept.
    if (!signal) return;
    _previousGameState = signal->OldGameState;
    // Entering a level from the menu starts a new game, so the mark of the last interstitial is
    // cleared. A level loaded from another state keeps it, and with it the block in
    // IsAdInterstitialReadyToShow.
    if (signal->NewGameState == GameState::LevelLoading && signal->OldGameState == GameState::Menu) {
        _lastInterstitialShowState = GameState::Empty;
    }
}

// Takes the payer state from the profile again, which can also undo the flag set by OnPurchase if
// the profile does not call the player a payer.
void AdSystem::OnABTestSettingsChanged() {
    _onlyRewardedAds = IsPayUser();
    ChangeSettings();
}

void AdSystem::OnLevelGroupChanged() { ChangeSettings(); }

// Stops interstitials at once, without waiting for the profile's payer flag; rewarded offers go
// on.
void AdSystem::OnPurchase() { _onlyRewardedAds = true; }

// The reloaded profile may hold other counts, so the ones in memory are replaced and not merged.
void AdSystem::OnSaveReload() { LoadCounters(); }

void AdSystem::OnNetworkTimeReloaded() {
    // The daily reset needs a loaded time that IsTrustedTime accepts; otherwise a changed device
    // clock could give the day's offers back early.
    if (!_networkTimeManager.IsTimeLoaded() || !_networkTimeManager.IsTrustedTime()) return;
    const double now = Now();
    Trace("[Ads][AdSystem] Current time: " + AdTimeSpanText(now) + ", " + "LastSessionStart : " +
          AdTimeSpanText(_adsCounterData.LastSessionStart));
    // The day is a span of 24 hours from the last reset, not a calendar day: a start at 100000
    // resets from 186400 on. A start that lies in the future resets too, as the limits would
    // otherwise stay used up until the clock caught up.
    if (now - _adsCounterData.LastSessionStart >= kDaySeconds || _adsCounterData.LastSessionStart > now) {
        _adsCounterData.AdChestCount = 0;
        _adsCounterData.AdDoubleRewardCount = 0;
        _adsCounterData.AdBoosterCount = 0;
        _adsCounterData.AdEnergyRewardCount = 0;
        _adsCounterData.LastSessionStart = now;
        // The counters go into the profile before the save that follows, so that it includes the
        // reset.
        StoreCounters();
        _saveManager.Save(false);
        Trace("[Ads][AdSystem] Reset ads counter");
    }
    Trace("[Ads][AdSystem] Current ads counter: " + _adsCounterData.ToString());
    _adsCounterInitialized = true;
}

}  // namespace meta
