#pragma once
// The level's analytics memory: what the end-of-level reports carry that no
// other component remembers (boosters applied, bonus uses, extra-time grants,
// finished tasks, resources committed against the level's total consumption,
// path blockers cleared, the main building's state, the win window's two
// answers), and the level-start report.
//
// Protocol: one per level scene, made with the scene's container (before the
// interactables start), subscribed from its constructor; nothing is reset
// while the scene lives. Each entry into Gameplay sends one start report of
// the level's kind. Dispose unsubscribes. Path blockers are held by weak
// handle and compared by identity, so an object freed meanwhile is never
// reached. Main thread only.

#include "analytics/core/BonusUsedInfo.h"
#include "analytics/core/BoosterUsedInfo.h"
#include "analytics/core/TimeBoosterUsedInfo.h"
#include "app/flow/GameSignals.h"
#include "level/tasks/records/EResourceType.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/di/Inject.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace online {
class IRemoteSettingsManager;
}
namespace meta {
class IBoosterManager;
class IEventManager;
struct BoosterAppliedSignal;
struct BoosterPromoAppliedSignal;
struct HammerBonusApplied;
struct StartBonusSignal;
}  // namespace meta
namespace ui {
struct IncreaseLevelTimeSignal;
}
namespace level {
class DifficultyManager;
class GoalManager;
class IInteractableTarget;
class LevelSettingsManager;
struct BaseBuildingUpgrade;
struct InteractableCreatedSignal;
struct InteractableDeattachedSignal;
struct InteractableDestroyedSignal;
struct TaskCreatedSignal;
struct TaskStatusChangedSignal;
}  // namespace level

namespace analytics {

class AnalyticsGlobalContext;
class IGameAnalyticsGroup;

class AnalyticsLevelContext : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, save::ISaveManager&, IGameAnalyticsGroup&,
                                        AnalyticsGlobalContext&, level::LevelSettingsManager&,
                                        level::DifficultyManager&, meta::IEventManager&,
                                        online::IRemoteSettingsManager&, level::GoalManager&, meta::IBoosterManager&>;
    AnalyticsLevelContext(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                          IGameAnalyticsGroup& analyticsSystems, AnalyticsGlobalContext& analyticsGlobalContext,
                          level::LevelSettingsManager& levelSettingsManager, level::DifficultyManager& difficultyManager,
                          meta::IEventManager& eventManager, online::IRemoteSettingsManager& remoteSettingsManager,
                          level::GoalManager& goalManager, meta::IBoosterManager& boosterManager);
    ~AnalyticsLevelContext() override;

    void Dispose() override;

    BoosterUsedInfo GetBoosterUsedInfo() const;
    TimeBoosterUsedInfo GetTimeBoosterUsedInfo() const;
    int GetUsedBoostersCount() const { return static_cast<int>(_boostersUsed.size()); }
    // The use counts of the bonuses and their worth in coins.
    BonusUsedInfo GetBonusUsedInfo() const;
    int GetUsedBonusesCount() const;
    int GetBoosterAndBonusUsedCount() const;
    bool IsAnyBoosterOrBonusUsed() const { return !_boostersUsed.empty() || !_bonusUsed.empty(); }
    int GetBoostExtraTimeUsed() const { return _additionalTimeUsed; }
    int GetExtraTimeUsedPrice() const;
    int GetBoostHammerUsed() const;
    int GetGoalsLeftCount() const;
    // The current level settings' figures; 0 while none are loaded.
    int GetChallengeTime() const;
    int GetLevelHardness() const;
    int GetBestUsersTime() const;
    int GetTimeAssist() const;
    bool IsPreviousLevelPlaying() const;
    bool IsRandomLevelPlaying() const;
    int GetTotalTaskCount() const { return _finishedTasksCount; }
    int GetBaseBuildingState() const { return _baseBuildingState; }
    int GetTotalResources() const;
    float GetResourceProgress() const;
    int GetBlockedTotal() const { return static_cast<int>(_interactablePathBlockedList.size()); }
    int GetBlockedProgress() const { return static_cast<int>(_interactablePathBlockedCurrentList.size()); }
    // 0..99: 70 % resources committed, 30 % path blockers cleared.
    int GetCurrentSpentProgress() const;
    void SetWinStarsCount(int count) { _winStarsCount = count; }
    int GetWinStarsCount() const { return _winStarsCount; }
    void SetLikeLevel(bool isLike) { _isLikeLevel = isLike; }
    bool GetLikeLevel() const { return _isLikeLevel; }

private:
    using Target = platform::engine::ObjectRef<level::IInteractableTarget>;
    using ResourceCounts = std::map<level::EResourceType, std::int32_t>;

    void OnInteractableCreated(const level::InteractableCreatedSignal& signal);
    void OnInteractableDestroyed(const level::InteractableDestroyedSignal& signal);
    void OnInteractableDeattached(const level::InteractableDeattachedSignal& signal);
    void OnHammerBonusApplied(const meta::HammerBonusApplied& signal);
    void OnTaskCreated(const level::TaskCreatedSignal& signal);
    void OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal);
    void OnStartBonus(const meta::StartBonusSignal& signal);
    void OnIncreaseLevelTime(const ui::IncreaseLevelTimeSignal& signal);
    void OnBoosterApplied(const meta::BoosterAppliedSignal& signal);
    void OnBoosterPromoApplied(const meta::BoosterPromoAppliedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnBaseBuildingUpgrade(const level::BaseBuildingUpgrade& signal);
    void PathBlockerCleared(level::IInteractableTarget* target);
    static void AddStacks(ResourceCounts& counts, const level::ResourceStacks& stacks);
    void TakeBackStacks(const level::ResourceStacks& stacks);
    void SendLevelStart();

    std::map<core::BonusType, std::int32_t> _bonusUsed;
    std::set<core::BoosterType> _boostersUsed;
    std::vector<Target> _interactablePathBlockedCurrentList;
    std::vector<Target> _interactablePathBlockedList;
    ResourceCounts _spentResources;
    ResourceCounts _totalConsumedResources;
    std::int32_t _additionalTimeUsed = 0;
    std::int32_t _baseBuildingState = 0;
    std::int32_t _finishedTasksCount = 0;
    std::int32_t _winStarsCount = 0;
    bool _isLikeLevel = false;

    platform::signals::SignalBus& _signalBus;
    save::ISaveManager& _saveManager;
    IGameAnalyticsGroup& _analyticsSystems;
    AnalyticsGlobalContext& _analyticsGlobalContext;
    level::LevelSettingsManager& _levelSettingsManager;
    level::DifficultyManager& _difficultyManager;
    meta::IEventManager& _eventManager;
    online::IRemoteSettingsManager& _remoteSettingsManager;
    level::GoalManager& _goalManager;
    meta::IBoosterManager& _boosterManager;
    bool _subscribed = false;
};

}  // namespace analytics
