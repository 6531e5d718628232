/*
 * Answers the task manager's questions about a target by casting it to the optional interface that
 * knows the answer. ITaskTarget itself stays small: a target opts in to a rule by also
 * implementing the matching interface, and one without it gets a fixed default instead of an
 * error. The methods are static and keep no state of their own, so each call asks the target
 * afresh. Two queries go further and look at the target's state controller or its concrete
 * building class.
 */
#include "level/tasks/manager/TaskTargetQueries.h"

#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/controller/IStateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IProgressProvider.h"
#include "level/interactables/providers/ITaskStateProvider.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/interactables/kinds/storage/SwitchingBuilding.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/meta/CachedCast.h"

namespace level {

using platform::meta::CachedCast;

bool TaskTargetQueries::IsLightAvailable(ITaskTarget& target) {
    auto* interactable = CachedCast<IInteractableTarget>(&target);
    return interactable == nullptr || interactable->IsLightAvailable();
}

bool TaskTargetQueries::IsInteractable(ITaskTarget& target) {
    auto* interactable = CachedCast<IInteractableTarget>(&target);
    return interactable == nullptr || interactable->IsInteractable();
}

void TaskTargetQueries::OnInteractionStarted(ITaskTarget& target) {
    // A target that is not an interactable has nothing to be told, so the call is dropped
    // silently.
    if (auto* interactable = CachedCast<IInteractableTarget>(&target)) interactable->OnInteractionStarted();
}

ECancelCommandType TaskTargetQueries::GetCancelType(ITaskTarget& target) {
    auto* rules = CachedCast<ITaskStateProvider>(&target);
    return rules != nullptr ? rules->GetCancelType() : ECancelCommandType::Task;
}

bool TaskTargetQueries::IsCheckPathToTarget(ITaskTarget& target) {
    auto* rules = CachedCast<ITaskStateProvider>(&target);
    return rules != nullptr && rules->IsCheckPathToTarget();
}

bool TaskTargetQueries::IsCheckCustomAbilityCreateTask(ITaskTarget& target) {
    auto* rules = CachedCast<ITaskStateProvider>(&target);
    return rules != nullptr && rules->IsCheckCustomAbilityCreateTask();
}

bool TaskTargetQueries::CheckCustomAbilityCreateTask(ITaskTarget& target) {
    auto* rules = CachedCast<ITaskStateProvider>(&target);
    // Without task rules this gives false, just as IsCheckCustomAbilityCreateTask does. A false
    // here therefore means "refused" only after that query has said the check applies.
    return rules != nullptr && rules->CheckCustomAbilityCreateTask();
}

std::shared_ptr<const BalanceSettings> TaskTargetQueries::GetBalanceSettings(ITaskTarget& target) {
    auto* provider = CachedCast<IBalanceSettingsProvider>(&target);
    return provider != nullptr ? provider->GetBalanceSettings() : nullptr;
}

bool TaskTargetQueries::HoldsWorkerInProgress(ITaskTarget& target) {
    // A progress display alone is not enough: the target must also offer a worker handler, and
    // that is tested first.
    if (CachedCast<IWorkerHandlerProvider>(&target) == nullptr) return false;
    auto* controller = CachedCast<IStateController>(&target);
    // With no state controller there is no current state to ask, so the target itself must be the
    // progress provider.
    if (controller == nullptr) return CachedCast<IProgressProvider>(&target) != nullptr;
    // With a controller only the current state counts, so the answer changes as the target moves
    // between states, even if the target itself implements IProgressProvider.
    return CachedCast<IProgressProvider>(controller->GetCurrentState()) != nullptr;
}

bool TaskTargetQueries::GetSwitchingBuildingWayPoints(ITaskTarget& target, std::vector<WayPoint*>& wayPoints) {
    auto* building = CachedCast<SwitchingBuilding>(&target);
    if (building == nullptr) return false;
    // Cleared only once the target is known to be a switching building. On false the caller's
    // vector keeps its old content; on true it holds this building's points alone, possibly none,
    // with null entries left out.
    wayPoints.clear();
    for (WayPoint* point : building->GetAttachWayPoints()) {
        if (point != nullptr) wayPoints.push_back(point);
    }
    return true;
}

}  // namespace level
