/*
 * Waits until one of several targets has a usable path. Start fixes the worker's position and
 * searches a path to each target; a state change signal repeats the searches, and Tick only reads
 * the stored results. Stop or the destructor ends the subscription.
 */
#include "level/workers/ai/waiting/AIWaitAviabilityOneOfSeveralPathsTask.h"

#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/worker/IAIFacade.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

// Needed for a task destroyed between Start and Stop; after Stop the flag is false and nothing is
// done.
AIWaitAviabilityOneOfSeveralPathsTask::~AIWaitAviabilityOneOfSeveralPathsTask() {
    if (_subscribed) {
        _signalBus.TryUnsubscribe<StateChangedGlobalSignal>(this, &AIWaitAviabilityOneOfSeveralPathsTask::Recompute);
    }
}

void AIWaitAviabilityOneOfSeveralPathsTask::Start(IAIFacade& aiFacade) {
    AITask::Start(aiFacade);
    _position = aiFacade.GetViewController().GetPosition();
    Recompute();
    _signalBus.Subscribe<StateChangedGlobalSignal>(this, &AIWaitAviabilityOneOfSeveralPathsTask::Recompute);
    _subscribed = true;
}

void AIWaitAviabilityOneOfSeveralPathsTask::Recompute() {
    // Old results must go first, or a path found before the state change could still end the wait.
    _paths.clear();
    for (const auto& ref : _targets) {
        const platform::engine::SceneObject* target = ref.Get();
        const platform::engine::Vector3 to =
            target != nullptr ? target->transform().position() : platform::engine::Vector3::zero();
        _paths.push_back(_pathGraph.SearchPath(_position, to, false));
    }
    _forceStop = std::any_of(_paths.begin(), _paths.end(),
                             [](const PathPtr& path) { return path->PathStatus == Path::EPathStatus::Ok; });
}

bool AIWaitAviabilityOneOfSeveralPathsTask::Tick(IAIFacade&) {
    // Blocked points are counted anew on each Tick, so a path can clear without a new search. With
    // no targets both tests stay false and the wait lasts until the step is stopped.
    return _forceStop ||
           std::any_of(_paths.begin(), _paths.end(), [](const PathPtr& path) { return path->CountBlockedPoints() == 0; });
}

void AIWaitAviabilityOneOfSeveralPathsTask::Stop(IAIFacade& aiFacade) {
    AITask::Stop(aiFacade);
    if (_subscribed) {
        _signalBus.TryUnsubscribe<StateChangedGlobalSignal>(this, &AIWaitAviabilityOneOfSeveralPathsTask::Recompute);
    }
    _subscribed = false;
}

}  // namespace level
