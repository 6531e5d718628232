/*
 * Decides which held buttons stay among the bot's candidates; candidates of other kinds pass
 * through untouched. Filter first has ScanBlockers collect the steering objects that block paths
 * to other candidates, then drops buttons nobody needs, and finally judges the remaining ones by
 * task, hold time and free workers. _pressed carries the press times from one call to the next,
 * while _blockers is rebuilt from the current level.
 */
#include "devtools/bot/ClampedButtonFilter.h"

#include "devtools/bot/BotCasts.h"
#include "level/interactables/kinds/buttons/ClampedButtonController.h"
#include "level/interactables/kinds/buttons/ReturnSteeringStateController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace devtools {

using level::ClampedButtonController;
using level::IInteractableTarget;
using level::ReturnSteeringStateController;

// For each candidate a worker could serve, searches the path from that worker's home building. If
// the path is blocked, the steering objects attached to its way points are the blockers, provided
// they can be reached themselves. When one of the three services is missing, the list stays empty.
void ClampedButtonFilter::ScanBlockers(platform::di::DiContainer& level, const std::vector<IInteractableTarget*>& candidates) {
    _blockers.clear();
    auto* tasks = level.TryResolve<level::TaskManager>();
    auto* graph = level.TryResolve<level::IPathGraph>();
    auto* buildings = level.TryResolve<level::BuildingManager>();
    if (tasks == nullptr || graph == nullptr || buildings == nullptr) return;
    for (IInteractableTarget* candidate : candidates) {
        if (bot_casts::As<ReturnSteeringStateController>(candidate) != nullptr) continue;
        auto* taskTarget = bot_casts::As<level::ITaskTarget>(candidate);
        if (taskTarget == nullptr) continue;
        level::IWorkerProviderBuilding* home =
            buildings->GetBuildingForWorkerType(taskTarget->GetWorkerType(), level::ESubLevelType::Main);
        // A worker type without a building of its own in the main sublevel starts from the
        // ordinary worker's building.
        if (home == nullptr) home = buildings->GetBuildingForWorkerType(level::EWorkerType::Worker, level::ESubLevelType::Main);
        if (home == nullptr) continue;
        const int from = graph->GetWayPointIndex(&home->GetGameObject());
        const int to = graph->GetWayPointIndex(candidate->GetGameObject());
        // A negative index means the object has no way point, so there is no path to search.
        if (from < 0 || to < 0) continue;
        const level::PathPtr path = graph->SearchPathFull(from, to, false);
        if (path == nullptr || path->PathStatus != level::Path::EPathStatus::Blocked) continue;
        for (level::WayPoint* wayPoint : path->WayPoints) {
            if (wayPoint == nullptr) continue;
            for (const auto& connected : wayPoint->ConnectedGameObjects) {
                platform::engine::SceneObject* object = connected.Get();
                if (object == nullptr) continue;
                auto* blocker = object->GetComponent<ReturnSteeringStateController>();
                // Several candidates can share one blocked path, so a blocker already in the list
                // is not added again.
                if (blocker == nullptr || std::find(_blockers.begin(), _blockers.end(), blocker) != _blockers.end()) continue;
                if (tasks->CheckPathAvailable(*blocker)) _blockers.push_back(blocker);
            }
        }
    }
}

void ClampedButtonFilter::Filter(platform::di::DiContainer& level, std::vector<IInteractableTarget*>& candidates) {
    const bool anyButton = std::any_of(candidates.begin(), candidates.end(), [](IInteractableTarget* candidate) {
        return bot_casts::As<ClampedButtonController>(candidate) != nullptr;
    });
    if (!anyButton) return;
    const bool anyPuzzle = std::any_of(candidates.begin(), candidates.end(), [](IInteractableTarget* candidate) {
        return bot_casts::As<ReturnSteeringStateController>(candidate) != nullptr;
    });
    // Without a steering object among the candidates the path searches are skipped, and clearing
    // the list keeps blockers of an earlier call from protecting buttons now.
    if (anyPuzzle) {
        ScanBlockers(level, candidates);
    } else {
        _blockers.clear();
    }

    // First pass: a held button is a candidate only when a blocker needs it,
    // the bot holds it already, or a worker is on it.
    std::erase_if(candidates, [this](IInteractableTarget* candidate) {
        auto* button = bot_casts::As<ClampedButtonController>(candidate);
        if (button == nullptr) return false;
        for (ReturnSteeringStateController* blocker : _blockers) {
            if (std::find(blocker->Buttons.begin(), blocker->Buttons.end(), button) != blocker->Buttons.end()) return false;
        }
        return !_pressed.Contains(button->GetGameObject()) && !button->IsBusy();
    });

    auto* tasks = level.TryResolve<level::TaskManager>();
    auto* workers = level.TryResolve<level::WorkerManager>();
    const float now = platform::engine::Time::time();
    // Returning true removes the button. The predicate runs exactly once per candidate, so its
    // changes to _pressed happen once per call of Filter.
    std::erase_if(candidates, [&](IInteractableTarget* candidate) {
        auto* button = bot_casts::As<ClampedButtonController>(candidate);
        if (button == nullptr) return false;
        platform::engine::SceneObject* object = button->GetGameObject();
        const bool hasTask = tasks != nullptr && tasks->GetTaskForTarget(*button) != nullptr;
        // A button with a task counts as pressed, which lets it through the first pass of later
        // calls even when no blocker needs it.
        if (hasTask) _pressed.Add(object, now);
        if (const float* since = _pressed.Find(object)) {
            const float held = now - *since;
            // A button held longer than kHoldSeconds with a worker still on it stays a candidate,
            // whatever the number of free workers.
            if (held > kHoldSeconds && button->IsBusy()) return false;
            if (button->IsEmpty() && !hasTask) {
                // The button is left out in this call even when it is forgotten; the earliest it
                // can return is the next call, where it is judged like one never pressed. The held
                // time was copied beforehand, so removing the record does not affect it.
                if (held > kForgetSeconds) _pressed.Remove(object);
                return true;
            }
        }
        if (button->IsInteractable() && button->IsAvailable()) {
            if (hasTask) return true;
            // An idle button stays only if the worker manager exists and reports
            // kFreeWorkersToPress free workers of its type; without the manager it is removed.
            return workers == nullptr || !workers->HasFreeWorkers(button->GetWorkerType(), kFreeWorkersToPress);
        }
        return true;
    });
}

}  // namespace devtools
