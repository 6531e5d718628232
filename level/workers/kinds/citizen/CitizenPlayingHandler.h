#pragma once
// Starts a citizen's walk home when the walk graph opens its way, and stops
// it where it stands when the way closes (on PathChangedSignal, while the
// game is in Gameplay or Victory).
//
// Protocol: made at once by the citizen's container; subscribed from then
// until Dispose.

#include "app/flow/IGameStateSource.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <cstdint>

namespace level {

struct PathChangedSignal;

class CitizenPlayingHandler : public platform::di::IDisposable {
public:
    enum class EState : std::int32_t { Blocked = 0, Free = 1 };

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<WorkerFacade&, platform::signals::SignalBus&, BuildingManager*, IPathGraph&,
                                        app::IGameStateSource&>;
    CitizenPlayingHandler(WorkerFacade& workerFacade, platform::signals::SignalBus& signalBus,
                          BuildingManager* buildingManager, IPathGraph& pathGraph, app::IGameStateSource& gameManager);

    void Dispose() override;

    // Whether the citizen may leave now.
    bool CheckPathStatus();
    EState GetState() const { return _state; }

private:
    void OnPathChanged(const PathChangedSignal& signal);

    BuildingManager* _buildingManager;
    IPathGraph& _pathGraph;
    WorkerFacade& _workerFacade;
    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource& _gameManager;
    EState _state = EState::Blocked;
};

}  // namespace level
