#pragma once
// Turns a press on the worker into its tap event (the tap mini-game) while
// in play (PreGameplay or Gameplay, not paused) or while the tutorial window
// shows.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "ui/windows/managers/WindowManager.h"

namespace platform::signals {
class SignalBus;
}
namespace app {
class GamePauseManager;
class IGameStateSource;
struct InputPreDownSignal;
}  // namespace app
namespace ui {
class WindowManager;
}

namespace level {

class WorkerFacade;

class WorkerInputHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, platform::signals::SignalBus&,
                                        WorkerFacade&, ui::WindowManager*>;
    WorkerInputHandler(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                       platform::signals::SignalBus& signalBus, WorkerFacade& workerFacade,
                       ui::WindowManager* windowManager);
    void Initialize() override;
    void Dispose() override;

    // In play, or the tutorial window is showing.
    static bool AcceptsTaps(app::IGameStateSource& gameManager, app::GamePauseManager& pauseManager,
                            ui::WindowManager* windowManager);

private:
    void OnPreDown(const app::InputPreDownSignal& signal);

    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;
    platform::signals::SignalBus& _signalBus;
    WorkerFacade& _workerFacade;
    ui::WindowManager* _windowManager;
};

}  // namespace level
