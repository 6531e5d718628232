#pragma once
// The prediction window of the task manager: busy workers whose queued work
// ends within it count as available for a new task.

namespace level {

class ITaskPredictionProvider {
public:
    virtual ~ITaskPredictionProvider() = default;
    // Seconds; 0 while prediction is off.
    virtual float GetCurrentPredictionTime() const = 0;
};

}  // namespace level
