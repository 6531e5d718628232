/*
 * Declares a handler that starts listening for game state changes as soon as it is built and stops
 * in Dispose.
 */
#pragma once
// Stops the worker when the level is lost: cancels its work and shows it sad.

#include "platform/di/IDisposable.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"

namespace platform::signals {
class SignalBus;
}
#include "app/flow/GameSignals.h"

namespace level {

class WorkerFacade;

class WorkerGameOverHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, WorkerFacade&>;
    // Both references are kept, so the bus and the facade must outlive the handler.
    WorkerGameOverHandler(platform::signals::SignalBus& signalBus, WorkerFacade& workerFacade);
    // The subscription refers to this object, so it has to be ended before the handler is
    // destroyed.
    void Dispose() override;

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    // Kept after construction only so that Dispose can unsubscribe.
    platform::signals::SignalBus& _signalBus;
    WorkerFacade& _workerFacade;
};

}  // namespace level
