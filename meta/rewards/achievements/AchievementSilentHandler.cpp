/*
 * Looks at what the active profile already holds and fires achievement events for it. Entering
 * Menu starts the main series of checks, which read the profile and fire either a single credit or
 * the difference from the present count. User and clan signals feed a separate check that waits
 * for both. The two paths share the done list, which TryCheckAchievement extends and WriteList
 * puts back before a save. _checked and _teamChecked only spare repeated work within a run; the
 * list holds across runs.
 */
#include "meta/rewards/achievements/AchievementSilentHandler.h"

#include "analytics/AnalyticsUserSignals.h"
#include "app/flow/GameSignals.h"
#include "core/text/EnumInfo.h"
#include "level/tasks/difficulty/LevelDifficultyData.h"
#include "level/tasks/difficulty/LevelDifficultyDataJson.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/EnergyStorageJson.h"
#include "meta/rewards/achievements/IAchievementEventHistory.h"
#include "meta/rewards/achievements/IAchievementSystem.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/rewards/daily/DailyRewardsSettingsJson.h"
#include "online/backend/SocialIdentityStore.h"
#include "online/community/SocialSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace meta {

namespace {

// Done keys are stored in the profile, so changing one makes its check run, and perhaps credit,
// again for players who already had it.
constexpr const char* kLevelCompleteKey = "level_complete_achievements";
constexpr const char* kLevelCountKey = "level_count_achievements";
constexpr const char* kTeamKey = "join_and_create_team_1";
constexpr const char* kEventParam = "event_24_hour";
constexpr std::size_t kFullStorage = 10;
// A profile that never stored its life storage counts as this many packs.
constexpr std::size_t kMissingStorage = 5;

// The whole text must be a number that fits an int: "12" passes, while "12a", " 12" and an empty
// text do not.
bool ReadsAsInteger(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && ptr == end && !text.empty();
}

// Subtracts in 64 bits and cuts to the int range: 5 - (-2147483648) is 2147483653 and comes back
// as 2147483647.
int ClampedDifference(std::int64_t a, std::int64_t b) {
    const std::int64_t d = a - b;
    return static_cast<int>(std::clamp<std::int64_t>(d, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

bool IsTwentyFourHourEvent(const std::string& id) {
    return id == "24_hour" || id == "48_hour" || id == "48_hour_v2" || id == "72_hour_v2" || id == "72_hour_v3";
}

}  // namespace

AchievementSilentHandler::AchievementSilentHandler(platform::signals::SignalBus& signalBus,
                                                   save::ISaveManager& saveManager,
                                                   IAchievementSystem& achievementSystem,
                                                   IAchievementEventHistory& eventHistory,
                                                   platform::storage::PreferenceStore* preferences,
                                                   platform::storage::CredentialStore* credentials)
    : _signalBus(signalBus),
      _saveManager(saveManager),
      _achievementSystem(achievementSystem),
      _eventHistory(eventHistory),
      _preferences(preferences),
      _credentials(credentials) {
    // CheckTeamAchievement does not read the list itself, so it must be loaded before the first
    // user or clan signal arrives.
    ReadList();
}

AchievementSilentHandler::~AchievementSilentHandler() = default;

void AchievementSilentHandler::Initialize() {
    // The handlers capture this, so the tokens must be dropped before the object goes away.
    _subscriptions.push_back(_signalBus.Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); }));
    _subscriptions.push_back(_signalBus.Subscribe<analytics::AnalyticsSetTeamInfoSignal>(
        [this](const analytics::AnalyticsSetTeamInfoSignal& signal) { OnTeamUpdated(signal); }));
    _subscriptions.push_back(_signalBus.Subscribe<analytics::AnalyticsSetUserInfoSignal>(
        [this](const analytics::AnalyticsSetUserInfoSignal& signal) { OnUserUpdated(signal); }));
    _subscriptions.push_back(
        _signalBus.Subscribe<online::SocialSystemLoginChangedSignal>([this] { OnSocialSystemLoginChanged(); }));
}

void AchievementSilentHandler::Dispose() { _subscriptions.clear(); }

void AchievementSilentHandler::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal && signal->NewGameState == save::GameState::Menu && !_checked) SilentCheckAchievement();
}

void AchievementSilentHandler::OnTeamUpdated(const analytics::AnalyticsSetTeamInfoSignal& signal) {
    CheckTeamAchievement(std::nullopt, signal.Team);
}

void AchievementSilentHandler::OnUserUpdated(const analytics::AnalyticsSetUserInfoSignal& signal) {
    CheckTeamAchievement(signal.User, std::nullopt);
}

void AchievementSilentHandler::ReadList() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    _list = profile != nullptr ? profile->Get<save::List<std::string>>(kListKey, {}) : save::List<std::string>{};
}

void AchievementSilentHandler::WriteList() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->Set<save::List<std::string>>(kListKey, _list);
}

void AchievementSilentHandler::Fire(EAchievementEventType type, int count, std::vector<std::string> param) {
    _signalBus.TryFire(AchievementEventSignal{type, count, std::move(param)});
}

// The first count found replaces the starting 0, so negative counts are compared as they are: -3
// and -7 give -3, not 0.
int AchievementSilentHandler::LargestCount(EAchievementEventType type) const {
    // A kind without achievements counts as 0.
    int largest = 0;
    bool any = false;
    for (const SingleAchievementSettings& achievement : _achievementSystem.GetSettings().Achievements) {
        if (achievement.AchievementEventType != type) continue;
        const int count = _achievementSystem.GetAchievementProgress(achievement.Id).first;
        largest = any ? std::max(largest, count) : count;
        any = true;
    }
    return largest;
}

// The key is marked whether or not the action fired anything, so a check that finds nothing is
// finished for this profile too. Only the list in memory changes; the caller must follow with
// WriteList.
void AchievementSilentHandler::TryCheckAchievement(const std::string& key, const std::function<void()>& action) {
    if (std::find(_list.begin(), _list.end(), key) != _list.end()) return;
    action();
    _list.push_back(key);
}

void AchievementSilentHandler::SilentCheckAchievement() {
    // The active profile may have changed since the last read, and another profile's keys would
    // skip or repeat checks.
    ReadList();
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Returning before _checked is set leaves the checks open for the next entry into Menu.
    if (profile == nullptr) return;
    const int current = profile->GetCurrentLevel();
    TryCheckAchievement(kLevelCompleteKey, [&] { CheckLevelComplete(*profile, current); });
    TryCheckAchievement(kLevelCountKey, [&] { CheckLevelCount(current); });
    TryCheckAchievement("level_failed", [&] { CheckLevelFailed(*profile, current); });
    TryCheckAchievement("daily_reward", [&] { CheckDailyReward(*profile); });
    TryCheckAchievement("coin_reward_10000", [&] { CheckCoins(*profile); });
    TryCheckAchievement("energy_storage_is_full_or_empty", [&] { CheckEnergyStorage(*profile); });
    TryCheckAchievement("event_24_hour", [&] { CheckEvents(); });
    TryCheckAchievement("facebook_connected", [&] { CheckFacebook(); });
    TryCheckAchievement("medal_count", [&] { CheckMedals(*profile); });
    // The keys go into the profile before the save is asked for, so that the save can carry them;
    // otherwise the next run could credit the same progress again.
    WriteList();
    _saveManager.Save(false);
    _checked = true;
}

void AchievementSilentHandler::CheckLevelComplete(save::ISaveStorage&, int current) {
    // Copies: counting a credit may not move the list under the walk.
    const std::vector<SingleAchievementSettings> achievements = _achievementSystem.GetSettings().Achievements;
    for (const SingleAchievementSettings& achievement : achievements) {
        if (achievement.AchievementEventType != EAchievementEventType::LevelComplete || !achievement.CheckParam) continue;
        int level = 0;
        if (achievement.Params.empty() || !ReadsAsInteger(achievement.Params.front(), level)) continue;
        const auto [count, target] = _achievementSystem.GetAchievementProgress(achievement.Id);
        // Levels before the current one count as complete: an achievement for level 10 fires at
        // current 11 (10 >= 10) but not at current 10. Progress is read inside the loop, after the
        // earlier credits, so an achievement they brought to its target is not credited again.
        if (count < target && current - 1 >= level) Fire(EAchievementEventType::LevelComplete, 1, achievement.Params);
    }
}

void AchievementSilentHandler::CheckLevelCount(int current) {
    for (const SingleAchievementSettings& achievement : _achievementSystem.GetSettings().Achievements) {
        if (achievement.AchievementEventType != EAchievementEventType::LevelComplete || achievement.CheckParam) continue;
        // Passes over targets at or below the current level and settles on the first one above it
        // in settings order. With targets 10, 50 and 100, current 30 and a saved count of 12, it
        // takes 50 and fires 18.
        if (achievement.Count <= current) continue;
        const auto [count, target] = _achievementSystem.GetAchievementProgress(achievement.Id);
        if (count < target && current - count > 0) {
            const std::vector<std::string> params = achievement.Params;
            Fire(EAchievementEventType::LevelComplete, ClampedDifference(current, count), params);
        }
        // Stops at the first candidate even when it needed no credit. One event raises every
        // achievement that matches it, so firing once per achievement could count the same levels
        // several times.
        return;
    }
}

void AchievementSilentHandler::CheckLevelFailed(save::ISaveStorage& profile, int current) {
    for (int level = 0; level < current; ++level) {
        if (!profile.IsLevelDifficultyDataInitialized(level)) continue;
        // One failed level is enough: the credit is 1, however many levels or attempts failed.
        if (profile.GetLevelDifficultyData<level::LevelDifficultyData>(level).GetFailCount() > 0) {
            Fire(EAchievementEventType::LevelFailed, 1);
            return;
        }
    }
}

void AchievementSilentHandler::CheckDailyReward(save::ISaveStorage& profile) {
    const auto record = profile.GetDailyRewardsSettings<DailyRewardsManager::Settings>();
    for (const auto& member : core::EnumMembers<core::EDay>::Items) {
        // Days compare by their enum numbers. If CurrentDay is the third day and the state is
        // Close, three events fire, each with its own day name; in another state only the first
        // two do.
        const bool before = static_cast<int>(member.Value) < static_cast<int>(record.CurrentDay);
        const bool claimedToday = member.Value == record.CurrentDay && record.State == EDailyRewardsState::Close;
        if (before || claimedToday) {
            Fire(EAchievementEventType::DailyRewardReceived, 1, {std::string(member.Name)});
        }
    }
}

void AchievementSilentHandler::CheckCoins(save::ISaveStorage& profile) {
    const int coins = profile.GetCoinCount(0);
    // The done key is also the achievement's id here. If the settings lack it, progress reads as 0
    // and the whole balance is credited. A balance of 300 against a count of 500 fires -200.
    const int progress = _achievementSystem.GetAchievementProgress("coin_reward_10000").first;
    // Negative when the count is above the balance: the count ends equal to it.
    if (coins >= 1) Fire(EAchievementEventType::CoinRewardReceived, ClampedDifference(coins, progress));
}

void AchievementSilentHandler::CheckEnergyStorage(save::ISaveStorage& profile) {
    // Has tells a missing record from an empty one: the missing one counts as 5 packs and fires
    // nothing, the empty one as 0 and fires EnergyStorageIsEmpty.
    const std::size_t packs = profile.Has("energy_storage")
                                  ? profile.GetStoredEnergy<EnergyStorage>(std::vector<EnergyStorage>{}).size()
                                  : kMissingStorage;
    if (packs == kFullStorage) Fire(EAchievementEventType::EnergyStorageIsFull, 1);
    else if (packs == 0) Fire(EAchievementEventType::EnergyStorageIsEmpty, 1);
}

void AchievementSilentHandler::CheckEvents() {
    // Flags are gathered over the whole walk, so several matching events still give at most one
    // EventStarted and one EventWon.
    bool started = false;
    bool won = false;
    for (const AchievementEventRecord& record : _eventHistory.GetRunningEvents()) {
        if (!IsTwentyFourHourEvent(record.Id)) continue;
        if (record.State == EEventState::Active || record.State == EEventState::Ended ||
            record.State == EEventState::Closed) {
            started = true;
        }
        // Full progress counts as a win only once the event is Closed; an Active event at 1.0 sets
        // started alone.
        if (record.State == EEventState::Closed && record.Progress >= 1.0f) won = true;
    }
    if (started) Fire(EAchievementEventType::EventStarted, 1, {kEventParam});
    if (won) Fire(EAchievementEventType::EventWon, 1, {kEventParam});
}

void AchievementSilentHandler::CheckFacebook() {
    // Both stores are optional, and without either one there is nothing to test.
    if (_preferences == nullptr || _credentials == nullptr) return;
    if (_preferences->GetString(online::SocialIdentityStore::UserIdKey(online::AuthenticationType::Facebook)).empty()) {
        return;
    }
    // Presence only: the token goes out of scope here, unlogged.
    const bool hasToken = [&] {
        const auto token = _credentials->Get(online::SocialIdentityStore::TokenName(online::AuthenticationType::Facebook));
        return token.has_value() && !token->empty();
    }();
    if (hasToken) Fire(EAchievementEventType::FacebookConnected, 1);
}

void AchievementSilentHandler::CheckMedals(save::ISaveStorage& profile) {
    const int medals = profile.GetCurrentChallengeMedalCount();
    const int a = LargestCount(EAchievementEventType::MedalCountIncreased);
    // The subtraction is widened because a negative count could push a 32-bit difference out of
    // range. With 7 medals and a largest count of 5 the event carries 2.
    if (medals - static_cast<std::int64_t>(a) > 0) {
        Fire(EAchievementEventType::MedalCountIncreased, ClampedDifference(medals, a));
    }
    const int points = profile.GetCurrentChallengePoint();
    const int c = LargestCount(EAchievementEventType::ChallengeLevelComplete);
    // Summed in 64 bits and cut to the int range on firing; zero or less fires nothing.
    const std::int64_t credit = static_cast<std::int64_t>(a) + points - c;
    if (credit > 0) Fire(EAchievementEventType::ChallengeLevelComplete, ClampedDifference(credit, 0));
}

void AchievementSilentHandler::CheckTeamAchievement(const std::optional<online::UserDescription>& user,
                                                    const std::optional<online::TeamDescription>& team) {
    // Each signal brings one half, which is kept until the other comes, in either order. A
    // description with an empty id does not replace a known one.
    if (user && !user->id.empty()) _user = user;
    if (team && !team->id.empty()) _team = team;
    if (_teamChecked || !_user || !_team) return;
    // One key covers both outcomes, so a profile is credited here with CreateTeam or JoinTeam, not
    // both.
    TryCheckAchievement(kTeamKey, [&] {
        Fire(_team->owner == _user->id ? EAchievementEventType::CreateTeam : EAchievementEventType::JoinTeam, 1);
    });
    WriteList();
    _saveManager.Save(false);
    _teamChecked = true;
}

void AchievementSilentHandler::OnSocialSystemLoginChanged() {
    // User and clan are forgotten along with the flags, so the clan of the former log-in is not
    // paired with the new user.
    _checked = false;
    _teamChecked = false;
    _user.reset();
    _team.reset();
    ReadList();
}

}  // namespace meta
