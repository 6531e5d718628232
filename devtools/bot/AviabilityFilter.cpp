/*
 * Drops the candidates on which a tap would bring nothing at the moment. Filter looks up the
 * level's managers once per call, then AviabilityStays takes each candidate through a chain of
 * class and state tests in which the first decisive one returns, so the order of the tests is part
 * of the rule. Each manager may be missing, and the tests check for null before using it.
 */
#include "devtools/bot/AviabilityFilter.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/components/controllers/DroppableProducingBuilding.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/droppable/DroppableProducingProviderState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/interactables/states/manytap/TapShakeObjectsState.h"
#include "level/interactables/states/providers/MetaResourcesBaseState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace devtools {

namespace {

struct AviabilityLevel {
    level::TaskManager* tasks;
    level::WorkerManager* workers;
    level::SubLevelManager* subLevels;
};

bool AviabilityStays(level::IInteractableTarget* candidate, const AviabilityLevel& level) {
    using bot_casts::As;
    using bot_casts::CurrentStateAs;
    platform::engine::SceneObject* object = candidate->GetGameObject();
    // With no sub-level manager or no scene object the place cannot be compared, and the candidate
    // goes on to the tests below.
    if (level.subLevels != nullptr && object != nullptr &&
        level.subLevels->GetSubLevelTypeForObject(object->transform().position()) != level.subLevels->GetSubLevelType()) {
        return false;
    }
    // The answers from here to the held button come before IsInteractable and IsAvailable are
    // asked, so a tap drop stays even if both would be false.
    if (As<level::ResourceTap>(candidate) != nullptr) return true;
    if (CurrentStateAs<level::ManyTapState>(candidate) != nullptr) return true;
    // Ahead of the button test, so a held button whose current state is this one is dropped.
    if (CurrentStateAs<level::AnimationAfterInteractState>(candidate) != nullptr) return false;
    if (As<level::ClampedButtonController>(candidate) != nullptr) return true;

    auto* taskTarget = As<level::ITaskTarget>(candidate);
    // Null covers three cases the tests below treat alike: no task manager, a candidate that is no
    // task target, and a target without a task.
    level::TaskManager::TaskPtr task =
        level.tasks != nullptr && taskTarget != nullptr ? level.tasks->GetTaskForTarget(*taskTarget) : nullptr;
    const bool interactable = candidate->IsInteractable();
    const bool available = candidate->IsAvailable();

    if (auto* building = As<level::DroppableProducingBuilding>(candidate); building != nullptr && interactable && available) {
        // Any task drops the building here, even a finished one, whereas the general test further
        // down objects only to unfinished tasks.
        if (task != nullptr) return false;
        level::IState* state = building->GetCurrentState();
        if (state == nullptr) return true;
        if (auto* producing = bot_casts::AsKind<level::DroppableProducingProviderState>(state)) {
            // A count of 0 keeps the building and 1 or more drops it; a building with no state, or
            // in a state of another kind, stays.
            return producing->GetCurrentWorkerCount() < 1;
        }
        return true;
    }
    // Availability is not required here, so this must stand before the general test, which would
    // drop an unavailable object.
    if (As<level::ForwardStateController>(candidate) != nullptr &&
        CurrentStateAs<level::TapShakeObjectsState>(candidate) != nullptr && interactable && task == nullptr) {
        return true;
    }
    const bool unfinishedTask = task != nullptr && task->GetStatus() != level::ETaskStatus::Finished;
    if (!interactable || !available || unfinishedTask) return false;
    if (auto* several = As<level::SeveralWorkerStateController>(candidate)) {
        // Only success decides; with no free worker the object goes on to the tests below, the
        // last of which asks for the target's own worker type and count.
        if (level.workers != nullptr && level.workers->HasFreeWorkers(several->GetWorkerType(), 1)) return true;
    }
    if (As<level::ForwardStateController>(candidate) != nullptr &&
        CurrentStateAs<level::MetaResourcesBaseState>(candidate) != nullptr) {
        return true;
    }
    if (As<level::StaircaseEntity>(candidate) != nullptr) return true;
    if (taskTarget == nullptr) return true;
    // Without a worker manager, a task target that gets this far is dropped.
    return level.workers != nullptr && level.workers->HasFreeWorkers(taskTarget->GetWorkerType(), taskTarget->GetWorkerCount());
}

}  // namespace

void AviabilityFilter::Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) {
    const AviabilityLevel context{level.TryResolve<level::TaskManager>(), level.TryResolve<level::WorkerManager>(),
                                  level.TryResolve<level::SubLevelManager>()};
    // Only pointers leave the list; the targets themselves are untouched and those kept hold their
    // relative order.
    std::erase_if(candidates, [&](level::IInteractableTarget* candidate) { return !AviabilityStays(candidate, context); });
}

}  // namespace devtools
