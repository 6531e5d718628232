#pragma once
// Starts a runner's run once the walk graph offers it a way to its
// destination (on PathChangedSignal, in Gameplay or Victory). A runner runs
// at most once.
//
// Protocol: made at once by the runner's container; subscribed until Dispose.

#include "app/flow/IGameStateSource.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/kinds/RunnerController.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <cstdint>

namespace level {

struct PathChangedSignal;

class RunnerPlayingHandler : public platform::di::IDisposable {
public:
    enum class EState : std::int32_t { Blocked = 0, Free = 1 };

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<WorkerFacade&, platform::signals::SignalBus&, RunnerController*,
                                        BuildingManager*, IPathGraph&, app::IGameStateSource&>;
    RunnerPlayingHandler(WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                         RunnerController* runnerController, BuildingManager* buildingManager, IPathGraph& pathGraph,
                         app::IGameStateSource& gameManager);

    void Dispose() override;
    bool CheckPathStatus();
    EState GetState() const { return _state; }

private:
    void OnPathChanged(const PathChangedSignal& signal);
    bool Reachable(int destination, WayPoint* own, int ownIndex);

    IPathGraph& _pathGraph;
    WorkerFacade& _workerFacade;
    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource& _gameManager;
    RunnerController* _runnerController;
    EState _state = EState::Blocked;
};

}  // namespace level
