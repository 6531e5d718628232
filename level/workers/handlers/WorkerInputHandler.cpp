/*
 * Listens for presses between Initialize and Dispose and hands those that hit this worker's own
 * object to its controller. OnPreDown filters in three steps: the pressed object, then
 * AcceptsTaps, then whether the controller is an IWorkerTapProvider. AcceptsTaps is static and
 * takes its sources as arguments, so the same rule can be asked without a handler.
 */
#include "level/workers/handlers/WorkerInputHandler.h"

#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/base/ITutorialWindow.h"

#include <exception>

namespace level {

WorkerInputHandler::WorkerInputHandler(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                                       platform::signals::SignalBus& signalBus, WorkerFacade& workerFacade,
                                       ui::WindowManager* windowManager)
    : _gameManager(gameManager),
      _gamePauseManager(gamePauseManager),
      _signalBus(signalBus),
      _workerFacade(workerFacade),
      _windowManager(windowManager) {}

void WorkerInputHandler::Initialize() {
    _signalBus.Subscribe<app::InputPreDownSignal>(this, &WorkerInputHandler::OnPreDown);
}

void WorkerInputHandler::Dispose() {
    _signalBus.TryUnsubscribe<app::InputPreDownSignal>(this, &WorkerInputHandler::OnPreDown);
}

bool WorkerInputHandler::AcceptsTaps(app::IGameStateSource& gameManager, app::GamePauseManager& pauseManager,
                                     ui::WindowManager* windowManager) {
    save::GameState state = gameManager.GetCurrentState();
    bool inPlay = (state == save::GameState::PreGameplay || state == save::GameState::Gameplay) && !pauseManager.IsPaused();
    if (inPlay) return true;
    // Out of play the window manager decides alone; without one the tap is refused.
    if (windowManager == nullptr) return false;
    try {
        // Reached for example in Gameplay while paused: a showing tutorial window still lets the
        // tap through.
        return ui::ITutorialWindow::IsShowingIn(*windowManager);
    } catch (const std::exception&) {
        return false;  // no tutorial window in this level
    }
}

void WorkerInputHandler::OnPreDown(const app::InputPreDownSignal& signal) {
    // The signal reports presses on other objects too, so the object's address is compared first.
    if (signal.GameObject.Get() != &_workerFacade.gameObject()) return;
    if (!AcceptsTaps(_gameManager, _gamePauseManager, _windowManager)) return;
    // The cast gives null both for a missing controller and for one that takes no taps, so one
    // test covers both.
    if (auto* provider = dynamic_cast<IWorkerTapProvider*>(_workerFacade.GetWorkerController())) provider->Tap();
}

}  // namespace level
