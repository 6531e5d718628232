/*
 * Pairs task targets with pooled cancel buttons in one list. Spawn adds a pair, while Remove, a
 * removed task, a vanished target and the level's end all take pairs out through RemoveAt, which
 * also returns the button to the pool. Spawn, Remove and the task handler clear out vanished
 * targets before they search.
 */
#include "ui/hud/cancel/CancelButtonManager.h"

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"

namespace ui {

void CancelButtonManager::Initialize() {
    _signalBus.Subscribe<level::TaskRemovedSignal>(this, &CancelButtonManager::OnTaskRemoved);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &CancelButtonManager::OnGameStateChanged);
}

void CancelButtonManager::Dispose() {
    _signalBus.TryUnsubscribe<level::TaskRemovedSignal>(this, &CancelButtonManager::OnTaskRemoved);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &CancelButtonManager::OnGameStateChanged);
}

CancelButton* CancelButtonManager::ButtonOf(const level::ITaskTarget& target) const {
    for (const Entry& entry : _cancelButtons) {
        // The address alone is not enough: a new target could be created where a destroyed one
        // stood, so the reference must be alive too.
        if (entry.Raw == &target && entry.Target.Get() != nullptr) return entry.Button;
    }
    return nullptr;
}

void CancelButtonManager::RemoveAt(std::size_t index) {
    // The button is read before erase destroys its entry, and the entry goes first so that the
    // list no longer holds the button while it is being despawned.
    CancelButton* button = _cancelButtons[index].Button;
    _cancelButtons.erase(_cancelButtons.begin() + static_cast<std::ptrdiff_t>(index));
    _cancelButtonPool.Despawn(button);
}

void CancelButtonManager::DropGone() {
    for (std::size_t i = 0; i < _cancelButtons.size();) {
        if (_cancelButtons[i].Target.Get() == nullptr) {
            // The index stays put after a removal because the next entry slides into its place:
            // with entry 1 of 0, 1, 2 gone, the old entry 2 is checked next at index 1.
            RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void CancelButtonManager::Spawn(level::ITaskTarget& target) {
    DropGone();
    if (ButtonOf(target) != nullptr) return;
    CancelButton* button = _cancelButtonPool.Spawn(&target);
    _cancelButtons.push_back({platform::engine::ObjectRef<level::ITaskTarget>(&target), &target, button});
}

void CancelButtonManager::Remove(level::ITaskTarget& target) {
    DropGone();
    for (std::size_t i = 0; i < _cancelButtons.size(); ++i) {
        // Comparing addresses is enough here, as DropGone has just removed the entries of dead
        // targets.
        if (_cancelButtons[i].Raw == &target) {
            RemoveAt(i);
            return;
        }
    }
}

void CancelButtonManager::OnTaskRemoved(const level::TaskRemovedSignal& signal) {
    DropGone();
    if (signal.Task == nullptr) return;
    // A task whose target can no longer be found needs no further work; DropGone above has dealt
    // with vanished targets.
    if (level::ITaskTarget* target = signal.Task->FindTarget()) Remove(*target);
}

void CancelButtonManager::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // Only the two level-ending states clear the list; other state changes leave the buttons up.
    if (signal == nullptr || (signal->NewGameState != save::GameState::GameOver &&
                              signal->NewGameState != save::GameState::Victory)) {
        return;
    }
    while (!_cancelButtons.empty()) RemoveAt(0);
}

}  // namespace ui
