/*
 * Shows as many figures as there are workers inside a building and keeps them attached to the
 * object of its current state. Worker signals carry no number here: they trigger a fresh read of
 * the building's count, so a missed signal is corrected by the next one. State changes touch the
 * parent alone and leave the shown figures as they are.
 */
#include "level/interactables/components/counters/WorkerCounter.h"

#include "level/interactables/buildings/WorkerBuilding.h"
#include "level/interactables/components/workericons/WorkerIconSignals.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void WorkerCounter::Construct(StateController& workerBuilding, platform::signals::SignalBus& signalBus,
                              std::vector<platform::anim::SkeletonAnimation*> skeletonAnimations) {
    // The cast gives null for a controller that is not a worker building; both handlers test for
    // that.
    _workerBuilding = dynamic_cast<WorkerBuilding*>(&workerBuilding);
    _signalBus = &signalBus;
    _skeletonAnimations = std::move(skeletonAnimations);
    _subscriptions.Add<WorkerIcons::WorkerEnterSignal>(signalBus,
                                                       [this](const WorkerIcons::WorkerEnterSignal&) { OnWorkerUpdated(); });
    _subscriptions.Add<WorkerIcons::WorkerExitSignal>(signalBus,
                                                      [this](const WorkerIcons::WorkerExitSignal&) { OnWorkerUpdated(); });
    _subscriptions.Add<StateChangedSignal>(signalBus, [this](const StateChangedSignal&) { OnStateChanged(); });
    // Comes last because it reads the building and the figures stored above.
    OnWorkerUpdated();
}

void WorkerCounter::Dispose() { _subscriptions.Clear(); }

void WorkerCounter::OnWorkerUpdated() {
    // Hiding all figures first means a falling count needs no separate handling.
    for (auto* figure : _skeletonAnimations) {
        if (figure != nullptr) figure->gameObject().SetActive(false);
    }
    const int inside = _workerBuilding != nullptr ? _workerBuilding->WorkerInBuildingCount() : 0;
    // With 3 figures, 5 workers show 3 and 2 workers show the first 2; the cap keeps the loop
    // inside the vector.
    const int shown = std::min(inside, static_cast<int>(_skeletonAnimations.size()));
    for (int i = 0; i < shown; ++i) {
        if (auto* figure = _skeletonAnimations[static_cast<std::size_t>(i)]) figure->gameObject().SetActive(true);
    }
}

void WorkerCounter::OnStateChanged() {
    platform::engine::SceneObject* stateObject = nullptr;
    if (_workerBuilding != nullptr) {
        if (IState* state = _workerBuilding->CurrentState()) stateObject = state->GetGameObject();
    }
    // Without a building, a state or a state object the counter is left with no parent.
    transform().SetParent(stateObject != nullptr ? &stateObject->transform() : nullptr);
}

}  // namespace level
