// The level timer's report of a finished level: the difficulty record, the
// achievement of a super hard level won without help, and the won or lost
// analytics event of the level's kind.

#include "level/tasks/timer/TimeManager.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/reports/CustomLevelAnalytics.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/core/LevelEventEntries.h"
#include "analytics/core/ParameterMap.h"
#include "app/flow/GameSignals.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/records/ResourceDescription.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/IChestManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/engine/objects/Object.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace level {

namespace {

// The global context's answers; 0 and false when the level runs without one.
class GlobalFacts {
public:
    // Holds a borrowed pointer. Each report builds its own instance on the stack, so the pointer
    // has to stay valid only for the length of that one call.
    explicit GlobalFacts(const analytics::AnalyticsGlobalContext* context) : _context(context) {}
    int GetCurrentLevel() const { return _context != nullptr ? _context->GetCurrentLevel() : 0; }
    int GetCurrentChallengeLevel() const { return _context != nullptr ? _context->GetCurrentChallengeLevel() : 0; }
    int GetCurrentChallengeLevelSerial() const {
        return _context != nullptr ? _context->GetCurrentChallengeLevelSerial() : 0;
    }
    int GetChallengeLevelDifficulty() const {
        return _context != nullptr ? _context->GetChallengeLevelDifficulty() : 0;
    }
    int GetAttemptForCurrentLevel() const { return _context != nullptr ? _context->GetAttemptForCurrentLevel() : 0; }
    // The null test comes first and short-circuits, so a missing context reads as "no ad boost
    // used" and not as a crash.
    bool GetAdBoostUsed() const { return _context != nullptr && _context->GetAdBoostUsed(); }

private:
    const analytics::AnalyticsGlobalContext* _context;
};

// These three tests go by the interface an event implements, not by GetEventType as FindEvent
// does. A dynamic_cast on a pointer yields null on a mismatch, which turns into false; the
// reference form would throw. They are plain functions so that HasEventKind can take them as
// function pointers.
bool IsStrikeFive(const meta::IEvent& event) { return dynamic_cast<const meta::IEventStrikeFive*>(&event); }
bool IsCollectItem(const meta::IEvent& event) { return dynamic_cast<const meta::IEventCollectItemOnLevel*>(&event); }
bool IsHalloween(const meta::IEvent& event) { return dynamic_cast<const meta::IEventHalloween*>(&event); }

// Searches for the object on every call. Whether one is found decides between the custom and the
// ordinary event of a main level, in the lost report as in the won one.
analytics::CustomLevelAnalytics* FindCustomAnalytics() {
    return platform::engine::Object::FindObjectOfType<analytics::CustomLevelAnalytics>();
}

}  // namespace

// Stars are bought one after another from a single budget: the remaining time plus one point per
// unit of each resource that is not a meta resource. The capacities are therefore costs that add
// up, not separate thresholds. With 20 left on the timer, 15 units in stock and capacities 10, 20
// and 30, the budget runs 35, 25, 5, -25 and gives two stars.
int TimeManager::GetWinStarsCount(int level) const {
    int left = GetRestTime();
    for (const auto& stack : _resourceManager.GetStack()) {
        if (!ResourceDescription::IsMetaResource(stack.ResourceType)) left += stack.ResourceCount;
    }
    int stars = 0;
    for (int star = 0; star < 3; ++star) {
        // Chest data is indexed from zero while levels count from one, hence level - 1. Without a
        // chest manager the capacity starts at 0, which costs nothing.
        int capacity = _chestManager != nullptr ? _chestManager->GetWinStarChestStarCapacity(level - 1, star) : 0;
        if (_remoteSettingsManager != nullptr) {
            // The chest's own capacity is handed to the remote settings, whose answer replaces it.
            // The level type passed is Current for challenge and event levels too.
            capacity = _remoteSettingsManager->GetWinChestStarCapacity(level - 1, star, capacity,
                                                                       save::ELevelType::Current);
        }
        // The budget is reduced even when a star is missed, so with positive capacities a later
        // star cannot be won after an earlier one was lost.
        left -= capacity;
        if (left >= 0) ++stars;
    }
    return stars;
}

// Without a save manager or an active profile the level counts as Current, so the reports then
// take the main level branch of their switch.
save::ELevelType TimeManager::LevelType() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr ? profile->GetTypeLevel() : save::ELevelType::Current;
}

// Looks at every current event whatever its state, whereas FindEvent accepts active ones only. A
// flag from here can thus be true while FindEvent returns null. Null entries are skipped, and a
// missing manager or list gives false.
bool TimeManager::HasEventKind(bool (*test)(const meta::IEvent&)) const {
    const auto events = _eventManager != nullptr ? _eventManager->GetCurrentEvents() : nullptr;
    if (events == nullptr) return false;
    return std::any_of(events->begin(), events->end(), [test](const auto& event) { return event && test(*event); });
}

// Returns the first active event of either type in list order, or null. The pointer does not own
// the event; the report methods use it at once and do not keep it.
const meta::IEvent* TimeManager::FindEvent() const {
    const auto events = _eventManager != nullptr ? _eventManager->GetCurrentEvents() : nullptr;
    if (events == nullptr) return nullptr;
    for (const auto& event : *events) {
        if (event == nullptr || event->GetEventState() != meta::EEventState::Active) continue;
        const auto type = event->GetEventType();
        if (type == meta::EEventType::StrikeFive || type == meta::EEventType::Halloween) return event.get();
    }
    return nullptr;
}

// Called for event levels only, so every type other than Halloween can share the second answer.
// Without remote settings the result is an empty string.
std::string TimeManager::EventConfig() const {
    if (_remoteSettingsManager == nullptr) return {};
    return LevelType() == save::ELevelType::Halloween ? _remoteSettingsManager->GetHalloweenPatchVersion()
                                                       : _remoteSettingsManager->GetStrike5PatchVersion();
}

// Settings are read only once they are initialized; until then the difficulty is reported as 0,
// the same value as an ordinary level.
int TimeManager::Hard() const {
    return _levelSettingsManager.IsInitialized() ? _levelSettingsManager.GetLevelSettings().Hard : 0;
}

// Asks about the level number from the level settings, not the one from the global analytics
// context.
int TimeManager::TimeAssist() const {
    return _difficultyManager != nullptr ? _difficultyManager->GetTimeAssist(_levelSettingsManager.GetCurrentLevel())
                                         : 0;
}

// Multiplies the predicted reward by difficulty + 1, but never by less than 1: a reward of 50
// gives 150 at difficulty 2, and stays 50 at 0 as well as at -1.
int TimeManager::Coins(int hard) const {
    // In 64 bits and saturated: the difficulty may come from remote balance unchecked.
    const std::int64_t factor = std::max<std::int64_t>(1, static_cast<std::int64_t>(hard) + 1);
    const std::int64_t reward = _goalManager != nullptr ? _goalManager->GetPredictedCoinReward() : 0;
    // The reward is limited to 2^31 in size and the factor is at most 2^31, so the product stays
    // within 2^62 and cannot overflow 64 bits. Only then is it cut to the range of int.
    const std::int64_t coins = std::clamp<std::int64_t>(reward, -(std::int64_t{1} << 31), std::int64_t{1} << 31) * factor;
    return static_cast<int>(
        std::clamp<std::int64_t>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int TimeManager::StockCount(EResourceType type) const { return _resourceManager.GetResourceCount(type); }

int TimeManager::CurrentSpentProgress() const {
    return _analyticsLevelContext != nullptr ? _analyticsLevelContext->GetCurrentSpentProgress() : 0;
}

// Entry point of both reports. States other than GameOver and Victory are ignored, and so is a
// null signal.
void TimeManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal == nullptr) return;
    if (signal->NewGameState == save::GameState::GameOver) ReportLost();
    else if (signal->NewGameState == save::GameState::Victory) ReportWon();
}

// Sorts the level by kind, in order: replay of a previous level, challenge level, then main or
// event level. The first two return early, so neither a replay nor a challenge level reaches the
// difficulty record further down.
void TimeManager::ReportLost() {
    // Without the level's analytics context only the difficulty record is kept.
    if (_analyticsLevelContext == nullptr) {
        // The number of boosters used comes from the missing context, so 0 is recorded.
        if (_difficultyManager != nullptr) _difficultyManager->OnLevelFailed(_levelSettingsManager.GetCurrentLevel(), 0);
        return;
    }
    const auto& lc = *_analyticsLevelContext;
    // From here on the global values can be read without a null check at each argument.
    const GlobalFacts gc(_analyticsGlobalContext);
    const int hard = Hard();
    const int allBoosts = lc.GetBoosterAndBonusUsedCount();
    auto* sink = _analyticsSystems;
    // Returns even when there is no sink; otherwise a replay would fall through and be recorded as
    // a failure of the current level.
    if (lc.IsPreviousLevelPlaying()) {
        if (sink) {
            sink->PreviousLevelLosed(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                     lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), TimeAssist());
        }
        return;
    }
    const bool strike5 = HasEventKind(IsStrikeFive);
    const bool keys = HasEventKind(IsCollectItem);
    // Derived from the full time of the level, not from the time actually played.
    const int levelTime = analytics::LevelTimeSeconds(_fullTime);
    if (lc.IsRandomLevelPlaying()) {
        if (sink) {
            sink->ChallengeLevelLosed(gc.GetCurrentChallengeLevel(), gc.GetCurrentChallengeLevelSerial(),
                                      lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(), lc.GetBoostExtraTimeUsed(),
                                      lc.GetCurrentSpentProgress(), TimeAssist(), lc.GetTotalTaskCount(),
                                      gc.GetChallengeLevelDifficulty(), hard, lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
                                      lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(), allBoosts, strike5, keys,
                                      lc.GetGoalsLeftCount(), lc.GetTimeBoosterUsedInfo(), levelTime,
                                      lc.GetExtraTimeUsedPrice(), gc.GetAttemptForCurrentLevel());
        }
        return;
    }
    // Recorded before the sink is checked, so the difficulty history does not depend on analytics
    // being present.
    if (_difficultyManager != nullptr) {
        _difficultyManager->OnLevelFailed(_levelSettingsManager.GetCurrentLevel(), allBoosts);
    }
    if (sink == nullptr) return;
    switch (LevelType()) {
        case save::ELevelType::Current:
            // The custom event carries the object's event data in the place where the ordinary one
            // carries the price of the extra time. A new argument for main levels has to be added
            // to both calls.
            if (auto* custom = FindCustomAnalytics()) {
                sink->LevelCustomLosed(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                       lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), TimeAssist(),
                                       lc.GetTotalTaskCount(), hard, lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
                                       gc.GetAttemptForCurrentLevel(), _bonusFirstApplied,
                                       _bonusFirstAppliedCloseness, lc.GetUsedBoostersCount(),
                                       lc.GetUsedBonusesCount(), allBoosts, strike5, keys, lc.GetGoalsLeftCount(),
                                       lc.GetTimeBoosterUsedInfo(), custom->GetEventData());
            } else {
                sink->LevelLosed(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                 lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), TimeAssist(),
                                 lc.GetTotalTaskCount(), hard, lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
                                 gc.GetAttemptForCurrentLevel(), _bonusFirstApplied, _bonusFirstAppliedCloseness,
                                 lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(), allBoosts, strike5, keys,
                                 lc.GetGoalsLeftCount(), lc.GetTimeBoosterUsedInfo(), lc.GetExtraTimeUsedPrice());
            }
            break;
        case save::ELevelType::Strike5:
        case save::ELevelType::Halloween:
            // The event's level index counts from zero and is reported from one, so index 4 is
            // sent as level 5. If no active event is found, nothing is sent.
            if (const meta::IEvent* event = FindEvent()) {
                sink->EventLevelLosed(event->GetCurrentLevelIndex() + 1, lc.GetBoosterUsedInfo(),
                                      lc.GetBonusUsedInfo(), lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(),
                                      TimeAssist(), lc.GetTotalTaskCount(), hard, lc.GetBaseBuildingState(),
                                      gc.GetAdBoostUsed(), gc.GetAttemptForCurrentLevel(), _bonusFirstApplied,
                                      _bonusFirstAppliedCloseness, EventConfig(), event->GetId(),
                                      event->GetEventAttempt(), lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(),
                                      allBoosts, strike5, keys, lc.GetGoalsLeftCount(), HasEventKind(IsHalloween),
                                      levelTime, lc.GetExtraTimeUsedPrice());
            }
            break;
        // Other level types send nothing here; a challenge level has already returned above.
        default:
            break;
    }
}

// Follows the same order of kinds as ReportLost, and replays and challenge levels again return
// before the difficulty record and the achievement. The warning loop is stopped first because
// every path below, early returns included, needs it silent.
void TimeManager::ReportWon() {
    StopWarningLoop();
    // Without the level's analytics context only the difficulty record is kept.
    if (_analyticsLevelContext == nullptr) {
        if (_difficultyManager != nullptr) {
            const int userTime =
                _levelSettingsManager.IsInitialized() ? _levelSettingsManager.GetLevelSettings().UserTime : 0;
            // Time played is the full time minus the rest, with the fraction dropped: 90.5 and a
            // rest of 30 give 60. The 0 stands for the booster count, which only the context
            // knows.
            _difficultyManager->OnLevelPassed(_levelSettingsManager.GetCurrentLevel(), 0, IsStarWithResources(),
                                              static_cast<int>(_fullTime - static_cast<float>(GetRestTime())),
                                              userTime);
        }
        return;
    }
    const auto& lc = *_analyticsLevelContext;
    const GlobalFacts gc(_analyticsGlobalContext);
    const int hard = Hard();
    const int allBoosts = lc.GetBoosterAndBonusUsedCount();
    auto* sink = _analyticsSystems;
    const int levelTime = analytics::LevelTimeSeconds(_fullTime);
    // Must return with or without a sink, so that winning an old level again does not count as
    // passing the current one.
    if (lc.IsPreviousLevelPlaying()) {
        if (sink) {
            sink->PreviousLevelWon(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                   lc.GetBoostExtraTimeUsed(), GetStarCountWithResources(), GetRestTime(),
                                   GetRestTimeWithResources(), GetRestTimeToStarWithResources(), TimeAssist(),
                                   levelTime, lc.GetLikeLevel());
        }
        return;
    }
    const bool strike5 = HasEventKind(IsStrikeFive);
    const bool keys = HasEventKind(IsCollectItem);
    const int currentLevel = _levelSettingsManager.GetCurrentLevel();
    // The stock still held at the moment of the win. The value sent as tools is the count of Wood.
    const int foods = StockCount(EResourceType::Food);
    const int tools = StockCount(EResourceType::Wood);
    if (lc.IsRandomLevelPlaying()) {
        if (sink) {
            sink->ChallengeLevelWon(gc.GetCurrentChallengeLevel(), gc.GetCurrentChallengeLevelSerial(),
                                    lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(), lc.GetBoostExtraTimeUsed(),
                                    GetRestTime(), GetRestTimeWithResources(), TimeAssist(), levelTime,
                                    lc.GetTotalTaskCount(), gc.GetChallengeLevelDifficulty(), hard,
                                    lc.GetBaseBuildingState(), gc.GetAdBoostUsed(), GetUserTime(), GetPlatformTime(),
                                    lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(), allBoosts, strike5, keys,
                                    lc.GetTimeBoosterUsedInfo(), lc.GetExtraTimeUsedPrice(),
                                    gc.GetAttemptForCurrentLevel(), GetWinStarsCount(currentLevel), foods, tools,
                                    lc.GetLikeLevel());
        }
        return;
    }
    // Comes after the replay and challenge branches and before the sink check: only main and event
    // levels are recorded, and they are recorded without analytics too.
    if (_difficultyManager != nullptr) {
        const int userTime = _levelSettingsManager.IsInitialized() ? _levelSettingsManager.GetLevelSettings().UserTime
                                                                   : 0;
        _difficultyManager->OnLevelPassed(currentLevel, allBoosts, IsStarWithResources(),
                                          static_cast<int>(_fullTime - static_cast<float>(GetRestTime())), userTime);
    }
    // Fetched once, since the achievement test and each of the events below need them.
    const auto bonuses = lc.GetBonusUsedInfo();
    const auto boosters = lc.GetBoosterUsedInfo();
    // Help means boosters, bonuses or bought extra time; any one of them rules the achievement
    // out. The difficulty must be exactly 2. The signal is fired before the sink check, so the
    // player gets it even when no analytics event can be sent.
    if (bonuses.Info.empty() && boosters.Info.empty() && lc.GetBoostExtraTimeUsed() == 0 && hard == 2) {
        _signalBus.Fire(meta::AchievementEventSignal{
            meta::EAchievementEventType::SuperHardLevelCompleteWithoutBoosters, 1, {}});
    }
    if (sink == nullptr) return;
    switch (LevelType()) {
        case save::ELevelType::Current: {
            // The main level events take this number from the global context, 0 without one, and
            // use it for the star count as well. The challenge and event branches count stars with
            // the number from the level settings.
            const int level = gc.GetCurrentLevel();
            // As in ReportLost, the found object selects the event, and its data replaces the
            // extra time price. The other arguments are the same in both calls, in the same order.
            if (auto* custom = FindCustomAnalytics()) {
                sink->LevelCustomWon(level, boosters, bonuses, lc.GetBoostExtraTimeUsed(), GetRestTime(),
                                     GetRestTimeWithResources(), TimeAssist(), levelTime, lc.GetTotalTaskCount(), hard,
                                     lc.GetBaseBuildingState(), Coins(hard), gc.GetAdBoostUsed(),
                                     gc.GetAttemptForCurrentLevel(), GetUserTime(), GetPlatformTime(),
                                     _bonusFirstApplied, _bonusFirstAppliedCloseness, lc.GetUsedBoostersCount(),
                                     lc.GetUsedBonusesCount(), allBoosts, strike5, keys, lc.GetTimeBoosterUsedInfo(),
                                     custom->GetEventData(), GetWinStarsCount(level), foods, tools, lc.GetLikeLevel());
            } else {
                sink->LevelWon(level, boosters, bonuses, lc.GetBoostExtraTimeUsed(), GetRestTime(),
                               GetRestTimeWithResources(), TimeAssist(), levelTime, lc.GetTotalTaskCount(), hard,
                               lc.GetBaseBuildingState(), Coins(hard), gc.GetAdBoostUsed(), gc.GetAttemptForCurrentLevel(),
                               GetUserTime(), GetPlatformTime(), _bonusFirstApplied, _bonusFirstAppliedCloseness,
                               lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(), allBoosts, strike5, keys,
                               lc.GetTimeBoosterUsedInfo(), lc.GetExtraTimeUsedPrice(), GetWinStarsCount(level),
                               foods, tools, lc.GetLikeLevel());
            }
            break;
        }
        case save::ELevelType::Strike5:
        case save::ELevelType::Halloween:
            // Sent only while an active event is found. By then the difficulty record and the
            // achievement have been handled, so they do not depend on the event still running.
            if (const meta::IEvent* event = FindEvent()) {
                sink->EventLevelWon(event->GetCurrentLevelIndex() + 1, boosters, bonuses, lc.GetBoostExtraTimeUsed(),
                                    GetRestTime(), TimeAssist(), levelTime, lc.GetTotalTaskCount(), hard,
                                    lc.GetBaseBuildingState(), Coins(hard), gc.GetAdBoostUsed(),
                                    gc.GetAttemptForCurrentLevel(), GetUserTime(), GetPlatformTime(),
                                    _bonusFirstApplied, EventConfig(), event->GetId(), _bonusFirstAppliedCloseness,
                                    event->GetEventAttempt(), lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(),
                                    allBoosts, strike5, keys, HasEventKind(IsHalloween), lc.GetExtraTimeUsedPrice(),
                                    GetWinStarsCount(currentLevel), foods, tools, lc.GetLikeLevel());
            }
            break;
        default:
            break;
    }
}

}  // namespace level
