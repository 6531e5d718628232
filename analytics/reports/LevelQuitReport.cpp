/*
 * Sends one level-quit event to the analytics group, with its arguments gathered from the level
 * context, the global context and the current meta events. SendLevelQuit picks the form by a fixed
 * order of tests and tells the caller through its result whether a report went out. When it
 * returns false, the menu-quit handler goes on to look for an event level and may call
 * SendEventLevelQuit, which makes no choice of its own. Neither method keeps state: the contexts
 * are read at the moment of the call, so the call must come while they still describe the level
 * being left.
 */
#include "analytics/reports/LevelQuitReport.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/core/LevelEventFacts.h"
#include "analytics/reports/CustomLevelAnalytics.h"
#include "platform/engine/objects/Object.h"
#include "save/ISaveManager.h"

namespace analytics {

// The first matching kind wins: previous level, then random (challenge) level, then the save's
// Current type. True means exactly one event was sent, and callers rely on it to avoid a second
// report for the same quit. challengeLevelTime is used in the random-level branch only.
bool LevelQuitReport::SendLevelQuit(ELevelQuitReason reason, int challengeLevelTime) const {
    AnalyticsLevelContext& lc = analyticsLevelContext;
    AnalyticsGlobalContext& gc = analyticsGlobalContext;
    // Tested before the save's level type, so a replayed level is reported as such whatever type
    // the active storage holds. This form carries the fewest arguments, which is why the event
    // flags are looked up only after it.
    if (lc.IsPreviousLevelPlaying()) {
        analyticsSystems.PreviousLevelQuit(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                           lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), reason);
        return true;
    }
    const bool strike5 = HasCurrentEventOf<meta::IEventStrikeFive>(eventManager);
    const bool keys = HasCurrentEventOf<meta::IEventCollectItemOnLevel>(eventManager);
    if (lc.IsRandomLevelPlaying()) {
        analyticsSystems.ChallengeLevelQuit(
            gc.GetCurrentChallengeLevel(), gc.GetCurrentChallengeLevelSerial(), lc.GetBoosterUsedInfo(),
            lc.GetBonusUsedInfo(), lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), reason,
            lc.GetTotalTaskCount(), gc.GetChallengeLevelDifficulty(), lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
            lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(), lc.GetBoosterAndBonusUsedCount(), strike5, keys,
            lc.GetGoalsLeftCount(), lc.GetTimeBoosterUsedInfo(), challengeLevelTime, lc.GetExtraTimeUsedPrice(),
            gc.GetAttemptForCurrentLevel());
        return true;
    }
    const save::ISaveStorage* storage = saveManager.GetActiveStorage();
    // A missing storage counts as "not a main-line level", and the null test must stand first
    // because the type is read through the pointer. The caller cannot tell the two cases apart, so
    // it has to check the storage again itself.
    if (storage == nullptr || storage->GetTypeLevel() != save::ELevelType::Current) return false;
    // The presence of the component alone selects the custom form. That form ends with the
    // component's event data where the plain form below ends with the extra-time price; the
    // arguments before it are the same, so a change to one call usually belongs in both.
    if (auto* custom = platform::engine::Object::FindObjectOfType<CustomLevelAnalytics>()) {
        analyticsSystems.LevelCustomQuit(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                         lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), reason,
                                         lc.GetTotalTaskCount(), lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
                                         gc.GetAttemptForCurrentLevel(), lc.GetTimeAssist(), lc.GetUsedBoostersCount(),
                                         lc.GetUsedBonusesCount(), lc.GetBoosterAndBonusUsedCount(), strike5, keys,
                                         lc.GetGoalsLeftCount(), lc.GetTimeBoosterUsedInfo(), custom->GetEventData());
    } else {
        analyticsSystems.LevelQuit(gc.GetCurrentLevel(), lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(),
                                   lc.GetBoostExtraTimeUsed(), lc.GetCurrentSpentProgress(), reason,
                                   lc.GetTotalTaskCount(), lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
                                   gc.GetAttemptForCurrentLevel(), lc.GetTimeAssist(), lc.GetUsedBoostersCount(),
                                   lc.GetUsedBonusesCount(), lc.GetBoosterAndBonusUsedCount(), strike5, keys,
                                   lc.GetGoalsLeftCount(), lc.GetTimeBoosterUsedInfo(), lc.GetExtraTimeUsedPrice());
    }
    return true;
}

// The caller must have established that an event level is being played, since nothing is checked
// here. The event's level index counts from zero and is reported counting from one: index 0 goes
// out as level 1, index 4 as level 5.
void LevelQuitReport::SendEventLevelQuit(ELevelQuitReason reason, const meta::IEvent& event,
                                         const std::string& eventConfig, int levelTime) const {
    AnalyticsLevelContext& lc = analyticsLevelContext;
    AnalyticsGlobalContext& gc = analyticsGlobalContext;
    analyticsSystems.EventLevelQuit(
        event.GetCurrentLevelIndex() + 1, lc.GetBoosterUsedInfo(), lc.GetBonusUsedInfo(), lc.GetBoostExtraTimeUsed(),
        lc.GetCurrentSpentProgress(), reason, lc.GetTotalTaskCount(), lc.GetBaseBuildingState(), gc.GetAdBoostUsed(),
        gc.GetAttemptForCurrentLevel(), lc.GetTimeAssist(), eventConfig, event.GetId(), event.GetEventAttempt(),
        lc.GetUsedBoostersCount(), lc.GetUsedBonusesCount(), lc.GetBoosterAndBonusUsedCount(),
        HasCurrentEventOf<meta::IEventStrikeFive>(eventManager),
        HasCurrentEventOf<meta::IEventCollectItemOnLevel>(eventManager), lc.GetGoalsLeftCount(),
        HasCurrentEventOf<meta::IEventHalloween>(eventManager), levelTime, lc.GetExtraTimeUsedPrice());
}

}  // namespace analytics
