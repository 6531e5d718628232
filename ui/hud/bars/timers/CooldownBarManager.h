#pragma once
// Runs the cooldown bars: a start shows one for the state unless it has one
// (a second start is ignored); it empties from seconds left / full at one
// second per second, in unpaused Gameplay, only while the state's sub-level
// is the one shown (elsewhere it is transparent and stands still). An update
// re-places the bar (empty until the next tick); a stop or the level's end
// returns it. PreGameplay hides every bar and Gameplay shows them again;
// level scripts switch them all with ToggleVisibility. On a sub-level change
// the "CooldownBar" container of the HUD canvas moves with that sub-level's
// camera (back to the origin for Main).

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/timers/CooldownBar.h"
#include "ui/hud/bars/timers/CooldownSignals.h"

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace level {
class SubLevelManager;
struct SubLevelChangedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace ui {

class UIGameCanvas;

class CooldownBarManager : public platform::di::IInitializable,
                           public platform::di::IDisposable,
                           public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, CooldownBar::Pool&, UIGameCanvas&,
                                        app::GamePauseManager&, app::IGameStateSource&, level::SubLevelManager&>;
    using TimeoutData = BarTiming;
    using Bars = BarSet<platform::engine::ObjectRef<level::BaseState>, CooldownBar, CooldownBar::Pool>;

    static constexpr const char* kContainerPath = "CooldownBar";
    static constexpr EBarAdvance kAdvance = EBarAdvance::GameplayUnpaused;
    static constexpr EBarFill kFill = EBarFill::Falls;

    CooldownBarManager(platform::signals::SignalBus& signalBus, CooldownBar::Pool& pool, UIGameCanvas& gameCanvas,
                       app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                       level::SubLevelManager& subLevelManager);

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    void BarToggle(CooldownBar& bar, bool flag);
    void ToggleVisibility(bool flag);

    CooldownBar* BarOf(const level::BaseState* state);
    std::size_t BarCount() const { return _currentBars.Count(); }

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnCooldownStart(const CooldownStartSignal& signal);
    void OnCooldownStop(const CooldownStopSignal& signal);
    void OnCooldownUpdated(const CooldownUpdatedSignal& signal);
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);

    Bars _currentBars;
    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;
    platform::signals::SignalBus& _signalBus;
    level::SubLevelManager& _subLevelManager;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rectTransform;
};

}  // namespace ui
