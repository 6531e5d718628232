#pragma once
// The countdown shared by the timed works: the worker works at the target for
// the timeout, counted down by the frame time times the task's multiplier
// (re-read when an Interact speed multiplier changes).

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/signals/SignalBus.h"

#include <memory>

namespace platform::signals {
class SignalBus;
}

namespace level {

class IInteractableTarget;
class Task;
struct WorkerSpeedUpdatedSignal;

class TimedWorkSpeedRelay;

class AITimedWorkTask : public AITask {
    friend class TimedWorkSpeedRelay;

public:
    float LastTime() const override { return _timeout / _multiplier; }

protected:
    AITimedWorkTask(float timeout, float interactionType, IInteractableTarget* target, IAIFacade* facade, Task* task,
                    platform::signals::SignalBus* signalBus)
        : _interactionType(interactionType),
          _target(target),
          _facade(facade),
          _task(task),
          _timeout(timeout),
          _signalBus(signalBus) {}
    ~AITimedWorkTask() override;

    // Reads the multiplier and, with a bus, follows its changes.
    void StartCountdown();
    // True once the time is up.
    bool CountDown();
    // Stops following the multiplier and leaves the worker standing.
    void StopWork(IAIFacade& aiFacade);
    void OnSpeedUpdated(const WorkerSpeedUpdatedSignal& signal);
    void Unsubscribe();

    float _interactionType;
    WeakTarget<IInteractableTarget> _target;
    IAIFacade* _facade;
    Task* _task;
    float _multiplier = 1.0f;
    float _timeout;
    platform::signals::SignalBus* _signalBus = nullptr;
    bool _subscribed = false;
    std::shared_ptr<TimedWorkSpeedRelay> _relay;  // while armed
};

}  // namespace level
