#pragma once
// One skeletal figure per worker inside a worker building: after every
// worker entry or exit the first N figures show, N being the workers inside
// now (at most the number of figures). The counter moves under the
// building's current state's object on each state change, so the figures
// follow the state's art.
//
// Protocol: a component on the building (or below), bound by
// WorkerCounterInstaller. Construct listens to the building's
// WorkerEnterSignal and WorkerExitSignal and its StateChangedSignal and
// shows the count once; Dispose (the container's) ends the three. On an
// object that is not a worker building it shows no figure.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"

#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class StateController;
class WorkerBuilding;

class WorkerCounter : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    void Construct(StateController& workerBuilding, platform::signals::SignalBus& signalBus,
                   std::vector<platform::anim::SkeletonAnimation*> skeletonAnimations);
    void Dispose() override;

    void OnWorkerUpdated();
    void OnStateChanged();

private:
    platform::signals::SignalBus* _signalBus = nullptr;
    std::vector<platform::anim::SkeletonAnimation*> _skeletonAnimations;
    WorkerBuilding* _workerBuilding = nullptr;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
