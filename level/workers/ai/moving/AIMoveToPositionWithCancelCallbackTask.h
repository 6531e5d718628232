#pragma once
// A walk to a position whose callback runs when the step is stopped while
// the worker still walks (a queue reset in mid-walk).

#include "level/workers/ai/moving/AIMoveToPositionTask.h"

#include <functional>

namespace level {

class AIMoveToPositionWithCancelCallbackTask : public AIMoveToPositionTask {
public:
    using Callback = std::function<void(IAIFacade&)>;
    class Factory
        : public platform::di::PlaceholderFactory<AIMoveToPositionWithCancelCallbackTask, platform::engine::Vector3, float, Callback> {};

    AIMoveToPositionWithCancelCallbackTask(const platform::engine::Vector3& target, float moveType, Callback cancelCallback)
        : AIMoveToPositionTask(target, moveType, false), _cancelCallback(std::move(cancelCallback)) {}

    void Stop(IAIFacade& aiFacade) override {
        const platform::engine::Vector2 move = aiFacade.GetMovementController().GetMoveVector();
        if (!(move.x * move.x + move.y * move.y < 1e-10f) && _cancelCallback) _cancelCallback(aiFacade);
        AIMoveToPositionTask::Stop(aiFacade);
    }

private:
    Callback _cancelCallback;
};

}  // namespace level
