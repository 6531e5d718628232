/*
 * Adds a callback to the position walk by overriding Stop alone; starting and ticking stay with
 * the base class.
 */
#pragma once
// A walk to a position whose callback runs whenever the step is stopped.

#include "level/workers/ai/moving/AIMoveToPositionTask.h"

#include <functional>

namespace level {

class AIMoveToPositionWithStopCallbackTask : public AIMoveToPositionTask {
public:
    using Callback = std::function<void(IAIFacade&)>;
    class Factory
        : public platform::di::PlaceholderFactory<AIMoveToPositionWithStopCallbackTask, platform::engine::Vector3, float, Callback> {};

    // The base's inclusive flag is fixed to false for this kind of walk.
    AIMoveToPositionWithStopCallbackTask(const platform::engine::Vector3& target, float moveType, Callback stopCallback)
        : AIMoveToPositionTask(target, moveType, false), _stopCallback(std::move(stopCallback)) {}

    void Stop(IAIFacade& aiFacade) override {
        // Runs before the base Stop, so the callback still sees the movement controller as the
        // walk left it, before Reset.
        if (_stopCallback) _stopCallback(aiFacade);
        AIMoveToPositionTask::Stop(aiFacade);
    }

private:
    Callback _stopCallback;
};

}  // namespace level
