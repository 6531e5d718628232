#pragma once
// Estimates the walking time the level's resource-consuming states need: for
// each interactable state with a cost, the path from its object to the home
// of its worker type on the main floor over that worker's speed. Nothing to
// walk for (or no home, path or worker) adds 0; so does a context without the
// walk graph, registry, buildings or workers (the timer's installer binds it
// in every level context).

#include "platform/di/Inject.h"

namespace level {

class BuildingManager;
class IPathGraph;
class ITaskWorkers;
class InteractableManager;

class AdditionalTimeHandler {
public:
    using Inject = platform::di::Inject<IPathGraph*, InteractableManager*, BuildingManager*, ITaskWorkers*>;
    AdditionalTimeHandler(IPathGraph* pathGraph, InteractableManager* interactableManager,
                          BuildingManager* buildingManager, ITaskWorkers* workerManager)
        : _pathGraph(pathGraph),
          _interactableManager(interactableManager),
          _buildingManager(buildingManager),
          _workerManager(workerManager) {}

    float GetAdditionalTime();

private:
    IPathGraph* _pathGraph;
    InteractableManager* _interactableManager;
    BuildingManager* _buildingManager;
    ITaskWorkers* _workerManager;
};

}  // namespace level
