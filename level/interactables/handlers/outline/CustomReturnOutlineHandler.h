#pragma once
// The multi-click outline of a custom-return object: in the designer-listed
// state indexes it is green when resources and workers are there, red only
// while at least one cost stack is partly in stock, and hidden when nothing
// of the cost is in stock (or there is no cost); other states use the
// multi-click check.

#include "level/interactables/handlers/outline/MulticlickOutlineHandler.h"

#include <vector>

namespace level {

class CustomReturnOutlineHandler : public MulticlickOutlineHandler {
public:
    using Inject = platform::di::Inject<const std::vector<int>&, platform::signals::SignalBus&,
                                        platform::di::Lazy<StateController>, WorkerManager*, fx::FXOutlineManager*,
                                        ResourceManager*, TaskManager*>;
    CustomReturnOutlineHandler(const std::vector<int>& customReturnOutlineStates,
                               platform::signals::SignalBus& signalBus, platform::di::Lazy<StateController> controller,
                               WorkerManager* workerManager, fx::FXOutlineManager* outlineManager,
                               ResourceManager* resourceManager, TaskManager* taskManager)
        : MulticlickOutlineHandler(signalBus, controller, workerManager, outlineManager, resourceManager, taskManager),
          _customReturnOutlineStates(customReturnOutlineStates) {}

protected:
    void CheckOutline() override;
    bool CheckNotEnoughResources();

    std::vector<int> _customReturnOutlineStates;
};

}  // namespace level
