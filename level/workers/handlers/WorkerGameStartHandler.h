#pragma once
// Admits the worker to the worker registry once play starts and a free way
// links it with its home (or at once when it has no home or no waypoint).
// Initialize -> WaitingForPath (first PreGameplay or Gameplay) -> Initialized
// (registered); it never goes back.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/manager/WorkerManager.h"

#include <cstdint>

namespace platform::signals {
class SignalBus;
}

namespace level {

class BuildingManager;
class IPathGraph;
class WorkerFacade;
class WorkerManager;
struct PathChangedSignal;

class WorkerGameStartHandler : public platform::di::IDisposable {
public:
    enum class EState : std::int32_t { Initialize = 0, WaitingForPath = 1, Initialized = 2 };

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<BuildingManager&, platform::signals::SignalBus&, IPathGraph&, WorkerFacade&,
                                        WorkerManager&>;
    WorkerGameStartHandler(BuildingManager& buildingManager, platform::signals::SignalBus& signalBus,
                           IPathGraph& pathGraph, WorkerFacade& workerFacade, WorkerManager& workerManager);
    void Dispose() override;
    EState GetState() const { return _state; }

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnPathChanged(const PathChangedSignal& signal);
    void CheckPath();

    BuildingManager& _buildingManager;
    platform::signals::SignalBus& _signalBus;
    IPathGraph& _pathGraph;
    WorkerFacade& _workerFacade;
    WorkerManager& _workerManager;
    EState _state = EState::Initialize;
};

}  // namespace level
