/*
 * Turns task signals into numbered markers taken from a pool and given back to it. Each entry of
 * _taskMarkers pairs a marker with a weak pointer to its task, which tells whether the task still
 * lives, and a raw pointer used for comparing and reading it. The task signal handlers call
 * DropGone before they look anything up, then UpdateOrder sorts what is left and repaints it.
 * Whatever code drops an entry must also despawn its marker, or the pool counts it as active for
 * good.
 */
#include "ui/framework/markers/TaskMarkerManager.h"

#include "devtools/DevHideUISignal.h"

#include "core/logging/LogSystem.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace ui {

void TaskMarkerManager::Initialize() {
    _signalBus.Subscribe<level::TaskCreatedSignal>(this, &TaskMarkerManager::OnTaskCreated);
    _signalBus.Subscribe<level::TaskRemovedSignal>(this, &TaskMarkerManager::OnTaskRemoved);
    _signalBus.Subscribe<level::TaskStatusChangedSignal>(this, &TaskMarkerManager::OnTaskStatusChanged);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &TaskMarkerManager::OnGameStateChanged);
    // The developer signal is subscribed only where it is declared. It goes through a lambda, so a
    // token holds the subscription and Dispose resets that token.
    if (_signalBus.IsDeclared<devtools::DevHideUISignal>()) {
        _devHideUIToken = _signalBus.Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

void TaskMarkerManager::Dispose() {
    _signalBus.TryUnsubscribe<level::TaskCreatedSignal>(this, &TaskMarkerManager::OnTaskCreated);
    _signalBus.TryUnsubscribe<level::TaskRemovedSignal>(this, &TaskMarkerManager::OnTaskRemoved);
    _signalBus.TryUnsubscribe<level::TaskStatusChangedSignal>(this, &TaskMarkerManager::OnTaskStatusChanged);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &TaskMarkerManager::OnGameStateChanged);
    _devHideUIToken.Reset();
    // Live markers go back to the pool, and the list is then cleared so that no marker can be
    // despawned twice.
    for (Entry& entry : _taskMarkers) _taskMarkerPool.Despawn(entry.Marker);
    _taskMarkers.clear();
}

// The expiry test matters because a new task may be allocated at the address of a destroyed one;
// the address alone would then find the old task's marker.
TaskMarker* TaskMarkerManager::MarkerOf(const level::Task* task) const {
    for (const Entry& entry : _taskMarkers) {
        if (entry.Raw == task && !entry.Task.expired()) return entry.Marker;
    }
    return nullptr;
}

// Markers of tasks that are gone are returned unread.
void TaskMarkerManager::DropGone() {
    for (std::size_t i = 0; i < _taskMarkers.size();) {
        if (!_taskMarkers[i].Task.expired()) {
            ++i;
            continue;
        }
        // The marker pointer is copied out first because erase destroys the entry. The index stays
        // put after an erase, since the next entry has moved into this slot.
        TaskMarker* marker = _taskMarkers[i].Marker;
        _taskMarkers.erase(_taskMarkers.begin() + static_cast<std::ptrdiff_t>(i));
        _taskMarkerPool.Despawn(marker);
    }
}

// Compares addresses only, without the expiry test of MarkerOf, so the task signal handlers run
// DropGone beforehand. An unknown task is ignored.
void TaskMarkerManager::Remove(const level::Task* task) {
    auto it = std::find_if(_taskMarkers.begin(), _taskMarkers.end(), [task](const Entry& e) { return e.Raw == task; });
    if (it == _taskMarkers.end()) return;
    TaskMarker* marker = it->Marker;
    _taskMarkers.erase(it);
    _taskMarkerPool.Despawn(marker);
}

void TaskMarkerManager::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    if (_devHideUI || signal.Task == nullptr) return;
    DropGone();
    if (MarkerOf(signal.Task.get()) != nullptr) {
        core::LogSystem::Error("TaskMarkerManager: a second TaskCreatedSignal for a task that has a marker; "
                               "the one marker is kept");
        return;
    }
    level::ITaskTarget* target = signal.Task->FindTarget();
    // The list size is only a provisional order that puts the newcomer last; UpdateOrder below
    // gives it its real place and number.
    TaskMarker* marker =
        _taskMarkerPool.Spawn(target, signal.Task->GetStatus(), static_cast<int>(_taskMarkers.size()));
    _taskMarkers.push_back({signal.Task, signal.Task.get(), marker});
    UpdateOrder();
}

void TaskMarkerManager::OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal) {
    DropGone();
    if (signal.Task != nullptr) {
        const level::ETaskStatus status = signal.ETaskStatus;
        level::ITaskTarget* target = signal.Task->FindTarget();
        // Read from the target because WaitingCancel alone does not decide: only a drag-and-drop
        // task loses its marker in that state, while others keep theirs.
        const bool dragged = target != nullptr && target->GetHandleType() == level::EHandleType::DragAndDrop;
        if (status == level::ETaskStatus::Running || status == level::ETaskStatus::Finished ||
            (status == level::ETaskStatus::WaitingCancel && dragged)) {
            Remove(signal.Task.get());
        }
    }
    // Runs even when nothing was removed, since a changed status can alter both a task's place and
    // its marker's colour.
    UpdateOrder();
}

void TaskMarkerManager::OnTaskRemoved(const level::TaskRemovedSignal& signal) {
    DropGone();
    // Also covers a signal with a null task: OnTaskCreated never stores a null Raw, so nothing
    // matches.
    if (MarkerOf(signal.Task.get()) == nullptr) return;
    Remove(signal.Task.get());
    UpdateOrder();
}

void TaskMarkerManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr && (signal->NewGameState == save::GameState::PreGameplay ||
                              signal->NewGameState == save::GameState::Gameplay)) {
        WarmPool();
        return;
    }
    if (signal == nullptr || (signal->NewGameState != save::GameState::GameOver &&
                              signal->NewGameState != save::GameState::Victory)) {
        return;
    }
    // Tests for empty on each pass because UpdateOrder may itself drop further entries through
    // DropGone. Remove takes out at least the front entry, so the loop ends.
    while (!_taskMarkers.empty()) {
        Remove(_taskMarkers.front().Raw);
        UpdateOrder();
    }
}

void TaskMarkerManager::OnDevHideUI(bool hide) {
    // The flag is set before the early return, so showing the UI again lets later tasks get
    // markers.
    _devHideUI = hide;
    if (!hide) return;
    for (Entry& entry : _taskMarkers) _taskMarkerPool.Despawn(entry.Marker);
    _taskMarkers.clear();
}

// A marker built in play is a template instance made in a tap's frame; the
// level's interactables bound how many tasks can wait at once.
void TaskMarkerManager::WarmPool() {
    if (_interactables == nullptr) return;
    const int wanted = static_cast<int>(_interactables->GetInteractableTargets().size());
    if (_taskMarkerPool.NumTotal() >= wanted) return;
    std::vector<TaskMarker*> taken;
    // NumTotal is below wanted here and active markers are part of the total, so the difference is
    // positive.
    taken.reserve(static_cast<std::size_t>(wanted - _taskMarkerPool.NumActive()));
    // All markers are held until the count is reached; giving one back inside the loop would let
    // the pool hand out the same one again. With 8 wanted, 5 in total and 2 active, 6 are taken:
    // the 3 idle ones and 3 more that must be built. Only these 6 are returned, so markers in use
    // are untouched.
    while (_taskMarkerPool.NumActive() < wanted) {
        taken.push_back(_taskMarkerPool.Spawn(nullptr, level::ETaskStatus::Pending, 0));
    }
    for (TaskMarker* marker : taken) _taskMarkerPool.Despawn(marker);
}

void TaskMarkerManager::UpdateOrder() {
    // Must come first: the sort and the repaint below read tasks through Raw, which is valid only
    // while the task lives.
    DropGone();
    // Stable insertion: the list is in order but for the task that changed,
    // and std::stable_sort takes a buffer from the heap on each call.
    for (std::size_t i = 1; i < _taskMarkers.size(); ++i) {
        // The strict "< 0" leaves equal tasks in their present order. If C in A, B, C now compares
        // before both others, two swaps give C, A, B, and the markers are then numbered 1, 2, 3.
        for (std::size_t j = i; j > 0 && _taskMarkers[j].Raw->CompareTo(_taskMarkers[j - 1].Raw) < 0; --j) {
            std::swap(_taskMarkers[j], _taskMarkers[j - 1]);
        }
    }
    int order = 0;
    for (const Entry& entry : _taskMarkers) {
        entry.Marker->Reinitialize(entry.Raw->FindTarget(), entry.Raw->GetStatus(), order++);
    }
}

}  // namespace ui
