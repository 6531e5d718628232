#pragma once
// Starts a flooded worker's way out (its controller's GoHomeTask) on the
// first PathChangedSignal in Gameplay or Victory whose path test passes. A
// failed test changes nothing: the worker stands and the next change tries
// again.
//
// Protocol: made at once by the worker's container; subscribed from then
// until Dispose.

#include "app/flow/IGameStateSource.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace level {

struct PathChangedSignal;

class FloodedPlayingHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<WorkerFacade&, platform::signals::SignalBus&, BuildingManager*, IPathGraph&,
                                        app::IGameStateSource&>;
    FloodedPlayingHandler(WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                          BuildingManager* buildingManager, IPathGraph& pathGraph, app::IGameStateSource& gameManager);

    void Dispose() override;

    // Off Main always true; on Main, whether the plain workers' home on Main
    // reaches the worker's free waypoint.
    bool CheckPathStatus();

private:
    void OnPathChanged(const PathChangedSignal& signal);

    WorkerFacade& _workerFacade;
    platform::signals::SignalBus& _signalBus;
    BuildingManager* _buildingManager;
    IPathGraph& _pathGraph;
    app::IGameStateSource& _gameManager;
};

}  // namespace level
