/*
 * Watches interactables that share the template's goal tag and sends one runner to the nearest
 * reachable one. Enter stores the matching controllers as object references, then subscribes;
 * OnPathChanged does the whole search on either signal and, on success, advances the target, calls
 * SpawnRunner and advances its own interactable. Nothing in this class clears _alreadySpawnWorker,
 * so entering the state again collects candidates but spawns no second runner.
 */
#include "level/interactables/states/spawn/SpawnWorkerWithFoundState.h"

#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/spawn/SpawnedWorker.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/view/WorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

namespace {

// Paths are measured between first waypoints only. An empty list gives nullptr, which the search
// treats as no path.
WayPoint* FirstWayPoint(IPathController& interactable) {
    const std::vector<WayPoint*> points = interactable.GetWayPoints();
    return points.empty() ? nullptr : points.front();
}

}  // namespace

void SpawnWorkerWithFoundState::Construct(WorkerManager* workerManager, IPathGraph* pathGraph,
                                          InteractableManager* interactableManager) {
    _workerManager = workerManager;
    _pathGraph = pathGraph;
    _interactableManager = interactableManager;
}

void SpawnWorkerWithFoundState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("WorkerPrefab", WorkerPrefab);
    fields.Field("SpawnPoint", SpawnPoint);
    fields.Field("TargetStateNumber", TargetStateNumber);
    fields.Field("CustomNextState", CustomNextState);
}

// The view's tag wins even when it is empty; the interactable's own tag is used only when there is
// no template or it holds no WorkerView.
std::string SpawnWorkerWithFoundState::GoalTag() {
    if (WorkerPrefab != nullptr) {
        if (auto* view = WorkerPrefab->GetComponentInChildren<WorkerView>(true)) return view->GoalTag;
    }
    auto* owner = dynamic_cast<StateController*>(&_stateController.Get());
    return owner != nullptr ? owner->GoalTag : std::string();
}

// Leaves out references whose controller is gone, so the result can be shorter than the list Enter
// built.
std::vector<StateController*> SpawnWorkerWithFoundState::GetStateControllers() const {
    std::vector<StateController*> controllers;
    for (const auto& handle : _stateControllers) {
        if (auto* controller = handle.Get()) controllers.push_back(controller);
    }
    return controllers;
}

void SpawnWorkerWithFoundState::Enter() {
    BaseState::Enter();
    if (_signalBus == nullptr) return;
    const std::string tag = GoalTag();
    // Rebuilt on each entry; an interactable registered later is not a candidate until the next
    // Enter.
    _stateControllers.clear();
    if (_interactableManager != nullptr) {
        for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
            auto* controller = dynamic_cast<StateController*>(target);
            if (controller != nullptr && controller->GoalTag == tag) _stateControllers.emplace_back(controller);
        }
    }
    // Comes after the list is complete, so the handler does not see it half built. Enter itself
    // does not search: a target already waiting is found on the next signal.
    Subscribe(true);
}

void SpawnWorkerWithFoundState::Exit() {
    Subscribe(false);
    BaseState::Exit();
}

void SpawnWorkerWithFoundState::OnDestroy() {
    Subscribe(false);
    BaseState::OnDestroy();
}

// The _subscribed guard lets Exit and OnDestroy both call this, the second call doing nothing. An
// undeclared signal is skipped, yet the flag is still set so that the other one is unsubscribed
// later.
void SpawnWorkerWithFoundState::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    auto& bus = *_signalBus;
    if (flag) {
        if (bus.IsDeclared<PathChangedSignal>()) bus.Subscribe<PathChangedSignal>(this, &SpawnWorkerWithFoundState::OnPathChanged);
        if (bus.IsDeclared<StateChangedGlobalSignal>()) {
            bus.Subscribe<StateChangedGlobalSignal>(this, &SpawnWorkerWithFoundState::OnPathChanged);
        }
    } else {
        bus.TryUnsubscribe<PathChangedSignal>(this, &SpawnWorkerWithFoundState::OnPathChanged);
        bus.TryUnsubscribe<StateChangedGlobalSignal>(this, &SpawnWorkerWithFoundState::OnPathChanged);
    }
    _subscribed = flag;
}

void SpawnWorkerWithFoundState::OnPathChanged() {
    if (_alreadySpawnWorker || _pathGraph == nullptr) return;
    WayPoint* from = FirstWayPoint(_pathController.Get());
    struct Candidate {
        StateController* controller;
        float length;
    };
    std::vector<Candidate> found;
    for (StateController* candidate : GetStateControllers()) {
        if (candidate->GetCurrentStateIndex() != TargetStateNumber) continue;
        WayPoint* to = FirstWayPoint(*candidate);
        // A missing waypoint is a path not found.
        if (from == nullptr || to == nullptr) continue;
        PathPtr path = _pathGraph->SearchPath(from, to);
        if (path == nullptr || path->PathStatus != Path::EPathStatus::Ok) continue;
        found.push_back({candidate, path->Length()});
    }
    // Nothing is marked as done here, so the next signal searches again.
    if (found.empty()) return;
    // Lengths 7, 4, 4 in registry order become 4, 4, 7 with the earlier 4 in front; an unstable
    // sort could swap the two.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
    _alreadySpawnWorker = true;
    StateController& target = *found.front().controller;
    target.NextState();
    SpawnRunner(target);
    // A negative value means the following state; 0 is already a real index and goes to SetState.
    if (CustomNextState < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(CustomNextState);
    }
}

// Uses template index 0. A worker without a RunnerController is still placed and announced, but
// gets no target.
void SpawnWorkerWithFoundState::SpawnRunner(StateController& target) {
    WorkerFacade* worker = SpawnedWorker::Create(_workerManager, WorkerPrefab, 0, gameObject());
    if (worker == nullptr) return;
    SpawnedWorker::Place(*worker, SpawnPoint, _pathController.Get());
    if (auto* runner = dynamic_cast<RunnerController*>(worker->GetWorkerController())) {
        runner->TargetController = &target;
        runner->WithGoalEventEnd = true;
    }
    SpawnedWorker::FirePathChanged(_signalBus);
}

}  // namespace level
