#pragma once
// The outline of a producing building that takes dropped workers: in its
// drop state green when a place is free and every path and worker check
// holds (home of its worker type reachable from the building included),
// otherwise none, never red; outside the drop state the ordinary outline.
// Without a home of its worker type on the main sub-level it keeps its look.

#include "level/interactables/handlers/outline/OutlineHandler.h"

namespace level {

class BuildingManager;

class DroppableProducingOutlineHandler : public OutlineHandler {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<StateController>,
                                        fx::FXOutlineManager*, ResourceManager*, WorkerManager*, TaskManager*,
                                        BuildingManager*>;
    DroppableProducingOutlineHandler(platform::signals::SignalBus& signalBus,
                                     platform::di::Lazy<StateController> controller,
                                     fx::FXOutlineManager* outlineManager, ResourceManager* resourceManager,
                                     WorkerManager* workerManager, TaskManager* taskManager,
                                     BuildingManager* buildingManager)
        : OutlineHandler(signalBus, controller, outlineManager, resourceManager, workerManager, taskManager),
          _buildingManager(buildingManager) {}

    void Initialize() override;
    void Dispose() override;

protected:
    void CheckOutline() override;
    int GetWorkerCount() override;

    BuildingManager* _buildingManager;
    HandlerSubscriptions _ownSubscriptions;
    bool _isPathToHome = false;
};

}  // namespace level
