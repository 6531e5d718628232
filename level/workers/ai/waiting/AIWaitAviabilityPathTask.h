#pragma once
// Holds the queue until the way from where the worker stood at the start to
// the target has no blocked points or is free (recomputed on every
// StateChangedGlobalSignal). A target that cannot be reached at all ends the
// wait at once.

#include "level/workers/ai/AITask.h"
#include "level/workers/paths/IPathGraph.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

struct StateChangedGlobalSignal;

class AIWaitAviabilityPathTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitAviabilityPathTask, platform::engine::SceneObject*> {};
    using Inject = platform::di::Inject<IPathGraph&, platform::signals::SignalBus&>;

    AIWaitAviabilityPathTask(platform::engine::SceneObject* target, IPathGraph& pathGraph,
                             platform::signals::SignalBus& signalBus)
        : _target(target), _pathGraph(pathGraph), _signalBus(signalBus) {}
    ~AIWaitAviabilityPathTask() override;

    void Start(IAIFacade& aiFacade) override;
    void Stop(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    void Recompute();
    void OnStateChanged();

    platform::engine::ObjectRef<platform::engine::SceneObject> _target;
    IPathGraph& _pathGraph;
    platform::signals::SignalBus& _signalBus;
    PathPtr _path;
    platform::engine::Vector3 _position;
    bool _forceStop = false;
    bool _subscribed = false;
};

}  // namespace level
