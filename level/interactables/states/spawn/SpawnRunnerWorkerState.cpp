/*
 * Spawns a runner and reserves a free OccupiedStateController, the handler, for it to go to. The
 * candidates are collected when the game reaches PreGameplay. While the state is current, the
 * creation of a task on its own interactable reserves the nearest free handler in _handlerTarget,
 * and SpawnWorker passes that handler to the runner. Cancelling the interaction or removing the
 * task frees it again. The availability checks all ask ReadyToInteract, so the state serves only
 * while it holds a handler or one is free.
 */
#include "level/interactables/states/spawn/SpawnRunnerWorkerState.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/kinds/droppable/OccupiedStateController.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <limits>

namespace level {

void SpawnRunnerWorkerState::Construct(InteractableManager* interactableManager, IPathGraph* pathGraph) {
    _interactableManager = interactableManager;
    _pathGraph = pathGraph;
}

void SpawnRunnerWorkerState::Init() {
    SpawnWorkerState::Init();
    // Init runs again after every move of the interactable; one subscription for the level.
    if (_gameStateSubscribed || _signalBus == nullptr || !_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        return;
    }
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &SpawnRunnerWorkerState::OnGameStateChanged);
    // Set only after a real subscription, so a later Init tries again if the bus was not ready at
    // this one.
    _gameStateSubscribed = true;
}

void SpawnRunnerWorkerState::OnDestroy() {
    if (_signalBus != nullptr) {
        if (_gameStateSubscribed) {
            _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this,
                                                                       &SpawnRunnerWorkerState::OnGameStateChanged);
        }
        // Needed for a state destroyed while current, whose Exit never ran; after an Exit the flag
        // makes this call do nothing.
        SubscribeTasks(false);
    }
    _gameStateSubscribed = false;
    SpawnWorkerState::OnDestroy();
}

void SpawnRunnerWorkerState::SubscribeTasks(bool flag) {
    // The flag keeps subscriptions paired: asking twice for the same setting changes nothing.
    if (_signalBus == nullptr || flag == _tasksSubscribed) return;
    auto& bus = *_signalBus;
    if (flag) {
        if (bus.IsDeclared<TaskCreatedSignal>()) bus.Subscribe<TaskCreatedSignal>(this, &SpawnRunnerWorkerState::OnTaskCreated);
        if (bus.IsDeclared<TaskRemovedSignal>()) bus.Subscribe<TaskRemovedSignal>(this, &SpawnRunnerWorkerState::OnTaskRemoved);
    } else {
        bus.TryUnsubscribe<TaskCreatedSignal>(this, &SpawnRunnerWorkerState::OnTaskCreated);
        bus.TryUnsubscribe<TaskRemovedSignal>(this, &SpawnRunnerWorkerState::OnTaskRemoved);
    }
    _tasksSubscribed = flag;
}

void SpawnRunnerWorkerState::Enter() {
    SpawnWorkerState::Enter();
    // A spawn that advanced the interactable has left this state already.
    if (_stateController->GetCurrentState() == this) SubscribeTasks(true);
}

void SpawnRunnerWorkerState::Exit() {
    SpawnWorkerState::Exit();
    SubscribeTasks(false);
}

std::vector<OccupiedStateController*> SpawnRunnerWorkerState::GetHandlers() const {
    std::vector<OccupiedStateController*> handlers;
    for (const auto& handle : _handlers) {
        // Handlers destroyed since the list was built resolve to null and are left out.
        if (auto* handler = handle.Get()) handlers.push_back(handler);
    }
    return handlers;
}

bool SpawnRunnerWorkerState::ReadyToInteract() {
    // The handler held here is itself occupied, so without this line a state that had reserved the
    // last free one would block its own interaction.
    if (_handlerTarget.Get() != nullptr) return true;
    for (auto* handler : GetHandlers()) {
        if (!handler->IsOccupied()) return true;
    }
    return false;
}

bool SpawnRunnerWorkerState::IsAvailable() { return SpawnWorkerState::IsAvailable() && ReadyToInteract(); }
bool SpawnRunnerWorkerState::IsInteractable() { return SpawnWorkerState::IsInteractable() && ReadyToInteract(); }
bool SpawnRunnerWorkerState::IsShowingOutline() { return SpawnWorkerState::IsShowingOutline() && ReadyToInteract(); }

void SpawnRunnerWorkerState::FreeHandlerTarget() {
    if (auto* handler = _handlerTarget.Get()) handler->Freed();
    // Cleared along with the release, so a second call, say a cancel followed by the task's
    // removal, does not free the handler twice.
    _handlerTarget = nullptr;
}

void SpawnRunnerWorkerState::OnInteractionCancelled() {
    SpawnWorkerState::OnInteractionCancelled();
    FreeHandlerTarget();
}

void SpawnRunnerWorkerState::OnFireworkRocketHit() {
    SpawnWorkerState::OnFireworkRocketHit();
    ChooseHandler();
}

void SpawnRunnerWorkerState::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    if (signal == nullptr || signal->NewGameState != save::GameState::PreGameplay || _interactableManager == nullptr) {
        return;
    }
    // Rebuilt from scratch, so reaching PreGameplay again adds no duplicates.
    _handlers.clear();
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        if (auto* handler = dynamic_cast<OccupiedStateController*>(target)) _handlers.emplace_back(handler);
    }
}

bool SpawnRunnerWorkerState::IsOwnTask(const std::shared_ptr<Task>& task) {
    StateController* owner = Owner();
    // Compares identity, not equality. The cast brings the owner to the same base type as the
    // task's target, so the two addresses can be compared.
    return task != nullptr && owner != nullptr && &task->GetTarget() == static_cast<ITaskTarget*>(owner);
}

void SpawnRunnerWorkerState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (IsOwnTask(signal.Task)) ChooseHandler();
}

void SpawnRunnerWorkerState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (IsOwnTask(signal.Task) && _handlerTarget.Get() != nullptr) FreeHandlerTarget();
}

void SpawnRunnerWorkerState::ChooseHandler() {
    struct Candidate {
        OccupiedStateController* handler;
        float length;
    };
    std::vector<Candidate> free;
    StateController* owner = Owner();
    const platform::engine::Vector3 own = owner != nullptr ? owner->transform().position() : GetPosition();
    for (auto* handler : GetHandlers()) {
        if (handler->IsOccupied()) continue;
        // Without a path graph every handler keeps this same length, and the choice falls to the
        // first free one in the list.
        float length = std::numeric_limits<float>::max();
        if (_pathGraph != nullptr) length = _pathGraph->SearchPath(handler->transform().position(), own)->Length();
        free.push_back({handler, length});
    }
    // With no free handler the current _handlerTarget stays unchanged.
    if (free.empty()) return;
    // Shortest path first, and the stable sort keeps list order on a tie: lengths 12, 7 and 7
    // choose the second handler.
    std::stable_sort(free.begin(), free.end(), [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
    _handlerTarget = free.front().handler;
    // Marked at once, so other states looking for a free handler pass over this one.
    free.front().handler->Occupied();
}

void SpawnRunnerWorkerState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) return;
    // Only workers of a type other than Worker get the owner as their goal.
    if (worker->GetWorkerType() != EWorkerType::Worker) {
        if (WorkerController* controller = worker->GetWorkerController()) controller->SetGoalTarget(Owner());
    }
    if (auto* runner = dynamic_cast<RunnerController*>(worker->GetWorkerController())) {
        // Null when no handler is held, so the runner may start without a target.
        runner->TargetController = _handlerTarget.Get();
    }
    Place(*worker);
    FirePathChanged();
}

}  // namespace level
