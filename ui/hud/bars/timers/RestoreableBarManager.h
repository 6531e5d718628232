#pragma once
// Runs the restore bars: one per recharging RestoreableState, from its start
// (a second start restarts the bar in place with the new timing) to its stop
// or the level's end. They fill by the frame step times the state's speed
// multiplier whenever the game is not paused, in any game state; on a
// sub-level that is not shown they are transparent and still advance.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/timers/RestoreableBar.h"
#include "ui/hud/bars/timers/RestoreableSignals.h"

namespace app {
class GamePauseManager;
}
namespace level {
class SubLevelManager;
struct SubLevelChangedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace ui {

class IUIIconLocator;

class RestoreableBarManager : public platform::di::IInitializable,
                              public platform::di::IDisposable,
                              public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<RestoreableBar::Pool&, app::GamePauseManager&, platform::signals::SignalBus&,
                                        IUIIconLocator*, level::SubLevelManager&>;
    using TimeoutData = BarTiming;
    using Bars = BarSet<platform::engine::ObjectRef<level::RestoreableState>, RestoreableBar, RestoreableBar::Pool>;

    static constexpr EBarAdvance kAdvance = EBarAdvance::Unpaused;
    static constexpr EBarFill kFill = EBarFill::Rises;

    RestoreableBarManager(RestoreableBar::Pool& pool, app::GamePauseManager& gamePauseManager,
                          platform::signals::SignalBus& signalBus, IUIIconLocator* uiIconLocator,
                          level::SubLevelManager& subLevelManager)
        : _currentBars(pool),
          _gamePauseManager(gamePauseManager),
          _signalBus(signalBus),
          _uiIconLocator(uiIconLocator),
          _subLevelManager(subLevelManager) {}

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    void ToggleBar(RestoreableBar& bar, bool flag);

    RestoreableBar* BarOf(const level::RestoreableState* state);
    std::size_t BarCount() const { return _currentBars.Count(); }

private:
    void OnRestoreableStart(const RestoreableStartRestoreSignal& signal);
    void OnRestoreableStop(const RestoreableStopRestoreSignal& signal);
    void OnRestoreableSpeedChanged(const RestoreableSpeedChangedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);

    Bars _currentBars;
    app::GamePauseManager& _gamePauseManager;
    platform::signals::SignalBus& _signalBus;
    IUIIconLocator* _uiIconLocator;  // kept; no kind here shows an icon
    level::SubLevelManager& _subLevelManager;
};

}  // namespace ui
