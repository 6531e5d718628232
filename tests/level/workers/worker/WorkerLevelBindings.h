#pragma once
// The level services a worker needs, bound into a level container the way the
// worker tests and the worker-choice bench both build it: the worker signals,
// the game state and input stand-ins given by the caller, pause, floors, the
// level settings and stock, the walk graph over `wayPoints`, homes and the
// worker registry. The caller builds the container afterwards. Callers that
// install the task manager leave its task-status signal to it; the graph may
// hear the game state as the level's path service binds it (changes made
// while the level loads announced once).

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputManager.h"
#include "app/input/InputManagerSettings.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/di/DiContainer.h"

#include <memory>
#include <vector>

namespace tests {

struct WorkerLevelOptions {
    bool declareTaskStatus = true;
    bool graphHearsGameState = false;
};

template <class GameState, class Input>
void BindWorkerLevel(platform::di::DiContainer& c, std::vector<level::WayPoint*> wayPoints, GameState& gameState,
                     Input& input, WorkerLevelOptions options = {}) {
    auto& bus = c.Bus();
    bus.DeclareSignal<level::WorkerBusySignal>();
    bus.DeclareSignal<level::WorkerFreeSignal>();
    bus.DeclareSignal<level::WorkerCreatedSignal>();
    bus.DeclareSignal<level::WorkerSpeedUpdatedSignal>();
    bus.DeclareSignal<level::WorkerMovingToHomeSignal>();
    bus.DeclareSignal<level::WorkerMovedToHomeSignal>();
    bus.DeclareSignal<level::PathChangedSignal>();
    if (options.declareTaskStatus) bus.DeclareSignal<level::TaskStatusChangedSignal>();
    bus.DeclareSignal<level::ResourceChangedSignal>();
    bus.DeclareSignal<app::GamePauseChangedSignal>();
    bus.DeclareSignal<app::GameStateChangedSignalPtr>();
    bus.DeclareSignal<app::InputPreDownSignal>();
    c.Bind<app::IGameStateSource>().FromInstance(gameState);
    c.Bind<app::GamePauseManager>().AsSingle();
    c.Bind<app::IInputManager>().FromInstance(input);
    c.Bind<app::InputManagerSettings>().FromInstance(app::InputManagerSettings{});
    c.Bind<level::SubLevelManager>().AsSingle();
    c.Bind<level::LevelSettingsManager>().AsSingle();
    c.Bind<level::ResourceManager>().AsSingle();
    app::IGameStateSource* heard = options.graphHearsGameState ? &gameState : nullptr;
    c.BindInterfacesAndSelfTo<level::PathGraph>()
        .FromMethod([wayPoints, heard](platform::di::DiContainer& container) {
            return std::make_unique<level::PathGraph>(wayPoints, container.Bus(), nullptr, heard);
        })
        .AsSingle();
    c.Bind<level::BuildingManager>().AsSingle();
    c.Bind<level::WorkerFromPrefabFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<level::WorkerManager>().AsSingle();
}

}  // namespace tests
