#pragma once
// The end of a won level: stops the timer at once, waits for comics and
// dialogues, switches to Victory, sends the workers off, waits for the goal
// icons, then opens the win window with the coin reward, reports
// achievements, records the level, moves the main line on and saves. It
// runs once per level, however often the last goal reports completion.

#include "app/async/AsyncManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace platform::signals {
class SignalBus;
}
namespace platform::routines {
class RoutineRunner;
}
namespace save {
class ISaveManager;
}
namespace meta {
class IEconomicSystem;
}
namespace ui {
class GameWindowManager;
class WindowManager;
}

namespace level {

class IWinScene;
class LevelCompletedManager;

class AllGoalsCompletedHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    // The common window manager holds the dialogue window, the level's the
    // comics bubble and win windows.
    using Inject = platform::di::Inject<platform::signals::SignalBus&, IWinScene&, ui::WindowManager&,
                                        ui::GameWindowManager&,
                                        app::AsyncManager&, const meta::IEconomicSystem&, LevelCompletedManager&,
                                        save::ISaveManager&>;
    AllGoalsCompletedHandler(platform::signals::SignalBus& signalBus, IWinScene& scene,
                             ui::WindowManager& windowManager, ui::WindowManager& gameWindowManager,
                             platform::routines::RoutineRunner& asyncManager, const meta::IEconomicSystem& coinManager,
                             LevelCompletedManager& levelCompletedManager, save::ISaveManager& saveManager)
        : _signalBus(signalBus),
          _scene(scene),
          _windowManager(windowManager),
          _gameWindowManager(gameWindowManager),
          _asyncManager(asyncManager),
          _coinManager(coinManager),
          _levelCompletedManager(levelCompletedManager),
          _saveManager(saveManager) {}

    void Initialize() override;
    void Dispose() override;

    void OnAllGoalsCompleted();

private:
    platform::routines::Routine WinRoutine();
    platform::routines::Routine PlayEffects();
    void RewardAndRecord();
    void SendWorkersOff();

    platform::signals::SignalBus& _signalBus;
    IWinScene& _scene;
    ui::WindowManager& _windowManager;
    ui::WindowManager& _gameWindowManager;
    platform::routines::RoutineRunner& _asyncManager;
    const meta::IEconomicSystem& _coinManager;
    LevelCompletedManager& _levelCompletedManager;
    save::ISaveManager& _saveManager;
    platform::routines::RoutineHandle _winCoroutine;
    platform::routines::RoutineHandle _effectsCoroutine;
    bool _subscribed = false;
    bool _started = false;
};

}  // namespace level
