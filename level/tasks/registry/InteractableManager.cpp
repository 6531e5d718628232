/*
 * Keeps the list of live interactables in step with the created and destroyed signals, and bumps a
 * version number on each change so readers can tell that derived data is stale. The first drop
 * target to arrive also sets off one further signal.
 */
#include "level/tasks/registry/InteractableManager.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void InteractableManager::Initialize() {
    if (_signalBus == nullptr) return;
    _signalBus->Subscribe<InteractableCreatedSignal>(this, &InteractableManager::OnInteractableCreated);
    _signalBus->Subscribe<InteractableDestroyedSignal>(this, &InteractableManager::OnInteractableDestroyed);
}

void InteractableManager::Dispose() {
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<InteractableCreatedSignal>(this, &InteractableManager::OnInteractableCreated);
    _signalBus->TryUnsubscribe<InteractableDestroyedSignal>(this, &InteractableManager::OnInteractableDestroyed);
}

void InteractableManager::OnInteractableCreated(const InteractableCreatedSignal& signal) {
    if (signal.InteractableTarget == nullptr) return;
    _interactableTargets.push_back(signal.InteractableTarget);
    ++_targetsVersion;
    // The flag is tested before the cast, so once a drop target has been seen the cast is skipped.
    // Nothing here resets the flag, not even the destruction of that target.
    if (_isDroppableTargets || dynamic_cast<IDroppableTarget*>(signal.InteractableTarget) == nullptr) return;
    // Set before firing, so a listener that creates another drop target in response does not cause
    // a second announcement.
    _isDroppableTargets = true;
    _signalBus->Fire(DroppableTargetCreatedSignal{signal.InteractableTarget});
}

void InteractableManager::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    // Removes the first match only, so a target registered twice needs two destroyed signals to
    // leave the list. An unknown target leaves the version untouched.
    const auto it = std::find(_interactableTargets.begin(), _interactableTargets.end(), signal.InteractableTarget);
    if (it == _interactableTargets.end()) return;
    _interactableTargets.erase(it);
    ++_targetsVersion;
}

}  // namespace level
