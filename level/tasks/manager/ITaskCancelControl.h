#pragma once
// Cancelling the task of a target, as the cancel bonus and the taps ask it.

namespace level {

class ITaskTarget;

class ITaskCancelControl {
public:
    virtual ~ITaskCancelControl() = default;
    // True when the target's work was cancelled. checkTime is accepted and
    // not consulted.
    virtual bool TryCancelTask(ITaskTarget& target, bool checkTime) = 0;
};

}  // namespace level
