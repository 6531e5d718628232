#pragma once
// One subscription to WorkerSpeedUpdatedSignal kept by a worker and lent to
// the timed step it runs (only the queue's head runs, so one at a time): a
// subscription made at each start put a listener on the heap every time.
// The step arms the relay in its countdown's start and disarms it when it
// stops or ends; the relay subscribes on the first arming and stays until
// the last holder drops it (by token: the worker may outlive the bus). A
// relay armed already, or following another bus, refuses: the step then
// subscribes itself, as before.

#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class AITimedWorkTask;
struct WorkerSpeedUpdatedSignal;

class TimedWorkSpeedRelay {
public:
    TimedWorkSpeedRelay() = default;
    TimedWorkSpeedRelay(const TimedWorkSpeedRelay&) = delete;
    TimedWorkSpeedRelay& operator=(const TimedWorkSpeedRelay&) = delete;

    bool Arm(platform::signals::SignalBus& bus, AITimedWorkTask& step);
    void Disarm(const AITimedWorkTask& step) {
        if (_step == &step) _step = nullptr;
    }

private:
    void OnSpeedUpdated(const WorkerSpeedUpdatedSignal& signal);

    const platform::signals::SignalBus* _bus = nullptr;  // compared only
    platform::signals::SubscriptionToken _token;
    AITimedWorkTask* _step = nullptr;
};

}  // namespace level
