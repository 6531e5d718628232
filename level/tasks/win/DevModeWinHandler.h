#pragma once
// The developer win command: closes the pause window and forces the open
// goals on the shared runner (task targets to their end state with a
// finished and a done task each, the missing events of event goals, then
// the hammer on every interactable that gives only hard gems, one every
// 0.1 s). Count goals are not forced otherwise. A command while a forced win
// runs is ignored. Bound only in builds that allow developer mode.

#include "app/async/AsyncManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace platform::signals {
class SignalBus;
}
namespace app {
class GameManager;
}
namespace devtools {
struct DevModeCommandSignal;
}

namespace level {

class GoalManager;
class InteractableManager;

class DevModeWinHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    using Inject = platform::di::Inject<platform::signals::SignalBus&,
                                        ui::GameWindowManager&,
                                        app::AsyncManager&, app::GameManager&, InteractableManager&, GoalManager&>;
    DevModeWinHandler(platform::signals::SignalBus& signalBus, ui::WindowManager& windowManager,
                      app::AsyncManager& asyncManager, app::GameManager& gameManager,
                      InteractableManager& interactableManager, GoalManager& goalManager)
        : _signalBus(signalBus),
          _windowManager(windowManager),
          _asyncManager(asyncManager),
          _gameManager(gameManager),
          _interactableManager(interactableManager),
          _goalManager(goalManager) {}

    void Initialize() override;
    void Dispose() override;
    bool IsEnabled() const { return _isEnabled; }

private:
    void OnDevModeCommand(const devtools::DevModeCommandSignal& signal);
    platform::routines::Routine ForceWin();
    void ForceTaskGoals();
    void ForceEventGoals();

    platform::signals::SignalBus& _signalBus;
    ui::WindowManager& _windowManager;
    app::AsyncManager& _asyncManager;
    app::GameManager& _gameManager;
    InteractableManager& _interactableManager;
    GoalManager& _goalManager;
    platform::routines::RoutineHandle _routine;
    bool _isEnabled = true;
    bool _subscribed = false;
};

}  // namespace level
