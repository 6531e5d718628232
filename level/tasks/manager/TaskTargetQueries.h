#pragma once
// What the task manager asks a target beyond ITaskTarget: the interactable's
// availability and interaction start, its task rules (ITaskStateProvider),
// its balance record, and what the controller kinds answer. A target that
// does not offer a query gets the neutral answer named here.

#include "level/tasks/cancel/ECancelCommandType.h"

#include <memory>
#include <vector>

namespace level {

class ITaskTarget;
class WayPoint;
struct BalanceSettings;

class TaskTargetQueries {
public:
    // Not an interactable: lit.
    static bool IsLightAvailable(ITaskTarget& target);
    // Not an interactable: takes work.
    static bool IsInteractable(ITaskTarget& target);
    static void OnInteractionStarted(ITaskTarget& target);
    // Without task rules: Task.
    static ECancelCommandType GetCancelType(ITaskTarget& target);
    // Without task rules: no path check.
    static bool IsCheckPathToTarget(ITaskTarget& target);
    static bool IsCheckCustomAbilityCreateTask(ITaskTarget& target);
    static bool CheckCustomAbilityCreateTask(ITaskTarget& target);
    // nullptr without one.
    static std::shared_ptr<const BalanceSettings> GetBalanceSettings(ITaskTarget& target);
    // A target that holds its own worker while its current state reports progress.
    static bool HoldsWorkerInProgress(ITaskTarget& target);
    // Whether the target is a switching building, and then its waypoints.
    static bool GetSwitchingBuildingWayPoints(ITaskTarget& target, std::vector<WayPoint*>& wayPoints);
};

}  // namespace level
