#pragma once
// A level's designer measurements: placed on an object of the level scene
// (listed among the scene context's installer objects), it binds itself for
// the level container, follows the level's signals while the level is played
// and hands the values out as the extra parameters of the custom level
// reports (GetEventData).
//
// Protocol: Construct subscribes and checks the configuration: an empty id
// or target is logged; an id used twice, an id that a level report sends
// itself or names a general event, and a general event listed twice are
// content errors, logged, and the later entry is dropped. Values accumulate
// for the scene's life; Dispose unsubscribes. Enemies are held by weak
// handle and forgotten once freed. Main thread only.

#include "analytics/core/ParameterMap.h"
#include "analytics/reports/AnalyticsEvent.h"
#include "app/flow/GameSignals.h"
#include "level/tasks/goals/GoalSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/di/InstallerComponent.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::engine {
class ComponentRegistry;
class FieldVisitor;
}  // namespace platform::engine
namespace platform::signals {
class SignalBus;
}
namespace level {
class IInteractableTarget;
class IState;
class InteractableManager;
class ResourceManager;
class StateController;
class TimeManager;
struct SpawnedEnemyData;
struct BaseBuildingUpgrade;
struct DroppedResourcesCollectedSignal;
struct InteractionFinishedGlobalSignal;
struct SpawnEnemySignal;
struct SubLevelChangedSignal;
struct TaskStatusChangedSignal;
}  // namespace level

namespace analytics {

void DescribeFields(platform::engine::FieldVisitor& fields, AnalyticsEvent& event);

class CustomLevelAnalytics : public platform::di::InstallerComponent, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::TimeManager&,
                                        level::InteractableManager&, level::ResourceManager&>;

    void InstallBindings() override;
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, level::TimeManager& timeManager,
                   level::InteractableManager& interactableManager, level::ResourceManager& resourceManager);
    void Dispose() override;

    // The measurements in order, then the switched-on general events; an
    // unmeasured value gives its action's default (0 or "-").
    ParameterMap GetEventData();

    // The designer's configuration (set before Construct).
    std::vector<AnalyticsEvent>& Events() { return _events; }
    std::vector<EGeneralEvent>& GeneralEvents() { return _generalEvents; }

private:
    struct SpawnedEnemy {
        platform::engine::ObjectRef<level::IInteractableTarget> Enemy;
        platform::engine::ObjectRef<level::IInteractableTarget> Spawner;
    };

    void Validate();
    void OnDroppedResourcesCollected(const level::DroppedResourcesCollectedSignal& signal);
    void OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal);
    void OnSpawnEnemy(const level::SpawnEnemySignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnInteractionFinished(const level::InteractionFinishedGlobalSignal& signal);
    void OnGoalEvent(const level::GoalEventSignalPtr& signal);
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);
    void OnBaseBuildingUpgrade(const level::BaseBuildingUpgrade& signal);

    int LevelTimeMs() const;
    int CountFreeResourceSources();
    bool IsGeneralEventOn(EGeneralEvent event) const;
    void AddGeneral(EGeneralEvent event, int amount);
    void TimeGeneral(EGeneralEvent event);
    // The first remembered enemy `enemy` released by `spawner`.
    bool IsEnemyOf(const level::IInteractableTarget* enemy, const level::StateController* spawner) const;
    void Remember(const std::shared_ptr<level::SpawnedEnemyData>& data);

    std::vector<AnalyticsEvent> _events;
    std::vector<EGeneralEvent> _generalEvents;
    platform::signals::SignalBus* _signalBus = nullptr;
    level::TimeManager* _timeManager = nullptr;
    level::InteractableManager* _interactableManager = nullptr;
    level::ResourceManager* _resourceManager = nullptr;
    std::vector<SpawnedEnemy> _enemies;
    std::vector<level::IInteractableTarget*> _resourcesOnScene;
    std::map<EGeneralEvent, std::optional<int>> _generalEventsDictionary;
};

void RegisterAnalyticsReportComponents(platform::engine::ComponentRegistry& registry);

}  // namespace analytics
