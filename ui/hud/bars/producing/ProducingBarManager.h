#pragma once
// Runs the producing bars: one per producing state, from its start signal
// (a second start restarts the bar in place, empty) to its stop signal or
// the level's end (GameOver, Victory). Each frame of unpaused Gameplay the
// bars fill by the frame step times their speed; a bar whose state is on a
// sub-level that is not shown is transparent and still advances.
//
// Initialize subscribes the producing signals, the game-state and the
// sub-level change; Dispose removes them. WorkerProducingBarManager reuses
// all of it for the worker-producing signals.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/producing/ProducingBar.h"
#include "ui/hud/bars/producing/ProducingSignals.h"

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

class ProducingBarManager : public platform::di::IInitializable,
                            public platform::di::IDisposable,
                            public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<ProducingBar::Pool&, app::GamePauseManager&, app::IGameStateSource&,
                                        platform::signals::SignalBus&, level::SubLevelManager&>;
    using TimeoutData = BarTiming;
    using Bars = BarSet<platform::engine::ObjectRef<level::BaseState>, ProducingBar, ProducingBar::Pool>;

    static constexpr EBarAdvance kAdvance = EBarAdvance::GameplayUnpaused;
    static constexpr EBarFill kFill = EBarFill::Rises;

    ProducingBarManager(ProducingBar::Pool& pool, app::GamePauseManager& gamePauseManager,
                        app::IGameStateSource& gameManager, platform::signals::SignalBus& signalBus,
                        level::SubLevelManager& subLevelManager);
    ~ProducingBarManager() override = default;

    void Dispose() override;
    void Initialize() override;
    void Tick() override;

    void ToggleBar(ProducingBar& bar, bool flag);

    // The bar shown for the state; nullptr when none.
    ProducingBar* BarOf(const level::BaseState* state);
    std::size_t BarCount() const { return _currentBars.Count(); }

protected:
    void Start(level::BaseState* state, float value, float speed);
    void Stop(level::BaseState* state);
    void SpeedChanged(level::BaseState* state, float value);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    bool IsOnShownSubLevel(level::BaseState& state) const;

    platform::signals::SignalBus& _signalBus;

private:
    void OnProducingStart(const ProducingStartSignal& signal) { Start(signal.State, signal.Value, signal.Speed); }
    void OnProducingStop(const ProducingStopSignal& signal) { Stop(signal.State); }
    void OnProducingSpeedChanged(const ProducingSpeedChangedSignal& signal) { SpeedChanged(signal.State, signal.Value); }
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);

    Bars _currentBars;
    app::GamePauseManager& _gamePauseManager;
    app::IGameStateSource& _gameManager;
    level::SubLevelManager& _subLevelManager;
};

}  // namespace ui
