/*
 * Declares a waiting step that keeps one found path per target and reruns the searches when a
 * state change is signalled. The signal handler and Start share Recompute, which fills the results
 * that Tick reads.
 */
#pragma once
// As AIWaitAviabilityPathTask for several targets: the wait ends when the
// way to any of them has no blocked points or is free.

#include "level/workers/ai/AITask.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

#include <vector>
#include "platform/signals/SignalBus.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class AIWaitAviabilityOneOfSeveralPathsTask : public AITask {
public:
    using Targets = std::vector<platform::engine::ObjectRef<platform::engine::SceneObject>>;
    class Factory : public platform::di::PlaceholderFactory<AIWaitAviabilityOneOfSeveralPathsTask, Targets> {};
    using Inject = platform::di::Inject<IPathGraph&, platform::signals::SignalBus&>;

    AIWaitAviabilityOneOfSeveralPathsTask(Targets targets, IPathGraph& pathGraph, platform::signals::SignalBus& signalBus)
        : _targets(std::move(targets)), _pathGraph(pathGraph), _signalBus(signalBus) {}
    ~AIWaitAviabilityOneOfSeveralPathsTask() override;

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    // Doubles as the signal handler, so its address must be the same in Subscribe and
    // TryUnsubscribe.
    void Recompute();

    Targets _targets;
    IPathGraph& _pathGraph;
    // Must outlive the task, since the destructor may still unsubscribe through it.
    platform::signals::SignalBus& _signalBus;
    // Rebuilt in full by Recompute, one entry per target in the same order.
    std::vector<PathPtr> _paths;
    // True when the latest search gave at least one path with status Ok; a later search can set it
    // back to false.
    bool _forceStop = false;
    // Taken once in Start; later searches still begin here.
    platform::engine::Vector3 _position;
    bool _subscribed = false;
};

}  // namespace level
