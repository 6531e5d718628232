/*
 * Polls a single stored path until it is clear. Start and the signal handler both go through
 * Recompute, which replaces the path and its Ok flag together, so Tick sees results from the same
 * search.
 */
#include "level/workers/ai/waiting/AIWaitAviabilityPathTask.h"

#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/worker/IAIFacade.h"
#include "platform/signals/SignalBus.h"

namespace level {

AIWaitAviabilityPathTask::~AIWaitAviabilityPathTask() {
    if (_subscribed) _signalBus.TryUnsubscribe<StateChangedGlobalSignal>(this, &AIWaitAviabilityPathTask::OnStateChanged);
}

void AIWaitAviabilityPathTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    // The position is read once, before the first search, and is not refreshed when a signal
    // comes.
    _position = aiFacade.GetViewController().GetPosition();
    _signalBus.Subscribe<StateChangedGlobalSignal>(this, &AIWaitAviabilityPathTask::OnStateChanged);
    _subscribed = true;
    // Has to run before the first Tick, which reads _path without a null test.
    Recompute();
}

void AIWaitAviabilityPathTask::OnStateChanged() { Recompute(); }

void AIWaitAviabilityPathTask::Recompute() {
    const platform::engine::SceneObject* target = _target.Get();
    const platform::engine::Vector3 to = target != nullptr ? target->transform().position() : platform::engine::Vector3::zero();
    _path = _pathGraph.SearchPath(_position, to, false);
    _forceStop = _path->PathStatus == Path::EPathStatus::Ok;
}

// Either condition is enough: a path with status Ok ends the wait even if it counts blocked
// points.
bool AIWaitAviabilityPathTask::Tick(IAIFacade&) { return _path->CountBlockedPoints() == 0 || _forceStop; }

void AIWaitAviabilityPathTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    if (_subscribed) _signalBus.TryUnsubscribe<StateChangedGlobalSignal>(this, &AIWaitAviabilityPathTask::OnStateChanged);
    // Cleared so that the destructor does not unsubscribe again.
    _subscribed = false;
}

}  // namespace level
