#pragma once
// One designer measurement of a level (CustomLevelAnalytics): what is
// measured, on which interactables, spawners or states, under which
// parameter name, and its value so far. The inspector's hide rules are
// the four Is*Hidden answers.

#include "core/text/EnumInfo.h"
#include "level/tasks/records/EResourceType.h"
#include "platform/engine/objects/ObjectRef.h"

#include <optional>
#include <string>
#include <vector>

namespace level {
class BaseState;
class StateController;
}  // namespace level

namespace analytics {

enum class EAnalyticsAction : int {
    None = 0,
    InteractionFinishTime = 1,
    CollectedResourcesCount = 2,
    SpawnedEnemiesCount = 3,
    DestroyedEnemiesCount = 4,
    TaskCancelCount = 5,
    StateUseCount = 6,
    ControllerInteractionFinishTime = 7,
    GoalCompleteTime = 8,
    ManyObjectTaskCancelCount = 9,
    FirstDestroyEnemyTime = 10,
    ManyObjectsUseCount = 11,
    FirstInteractionFinishTime = 12,
    FirstFloorChangeCollectedResourceCount = 13,
};

// The level-wide measurements; the reported key is the member's text.
enum class EGeneralEvent : int {
    None = 0,
    resources_start = 1,
    resources_end = 2,
    van_upgrade_2 = 3,
    van_upgrade_3 = 4,
    cancels = 5,
};

struct AnalyticsEvent {
    EAnalyticsAction Action = EAnalyticsAction::None;
    platform::engine::ObjectRef<level::BaseState> TargetState;
    platform::engine::ObjectRef<level::StateController> TargetStateController;
    std::vector<platform::engine::ObjectRef<level::StateController>> TargetStateControllers;
    std::vector<platform::engine::ObjectRef<level::BaseState>> TargetStates;
    std::vector<platform::engine::ObjectRef<level::StateController>> TargetEnemySpawner;
    level::EResourceType ResourceType = level::EResourceType::Food;
    std::string EventID;
    std::optional<int> Data;
    bool IsEventComplete = false;

    bool IsStateHidden() const;
    bool IsControllerHidden() const;
    bool IsManyObjectHidden() const;
    bool IsResourceTypeHidden() const;
};

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EAnalyticsAction, None, InteractionFinishTime, CollectedResourcesCount,
                  SpawnedEnemiesCount, DestroyedEnemiesCount, TaskCancelCount, StateUseCount,
                  ControllerInteractionFinishTime, GoalCompleteTime, ManyObjectTaskCancelCount, FirstDestroyEnemyTime,
                  ManyObjectsUseCount, FirstInteractionFinishTime, FirstFloorChangeCollectedResourceCount)
CORE_ENUM_MEMBERS(analytics::EGeneralEvent, None, resources_start, resources_end, van_upgrade_2, van_upgrade_3,
                  cancels)
