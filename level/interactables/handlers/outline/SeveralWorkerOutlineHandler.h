#pragma once
// The outline of a target that several workers serve one after another:
// hidden once every place is taken or no worker of its type is free; red
// only before the first worker arrived while resources are missing and no
// own task is open; green otherwise. A stopped task-cancel bonus
// re-evaluates it.

#include "level/interactables/handlers/outline/OutlineHandler.h"

namespace level {

class SeveralWorkerOutlineHandler : public OutlineHandler {
public:
    using OutlineHandler::OutlineHandler;

    void Initialize() override;
    void Dispose() override;

protected:
    void CheckOutline() override;
    void CheckWorkerAvailable(EWorkerType workerType) override;

    HandlerSubscriptions _bonusSubscription;
};

}  // namespace level
