#pragma once
// Runs the round bars: a start shows one for the state unless it has one
// (a second start is ignored, the bar keeps its timing); it fills from
// 1 - seconds left / full cycle, at its speed, in unpaused Gameplay while
// the state's top-level object is active; a stop or the level's end returns
// it. Bars of states on a sub-level that is not shown are switched off and
// keep advancing. The records keep start order.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/timers/RoundBar.h"
#include "ui/hud/bars/timers/RoundBarSignals.h"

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

class RoundBarManager : public platform::di::IInitializable,
                        public platform::di::IDisposable,
                        public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<RoundBar::Pool&, app::GamePauseManager&, app::IGameStateSource&,
                                        platform::signals::SignalBus&, level::SubLevelManager&>;
    using Bars = BarSet<platform::engine::ObjectRef<level::BaseState>, RoundBar, RoundBar::Pool>;

    static constexpr EBarAdvance kAdvance = EBarAdvance::GameplayUnpaused;
    static constexpr EBarFill kFill = EBarFill::Rises;

    RoundBarManager(RoundBar::Pool& pool, app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                    platform::signals::SignalBus& signalBus, level::SubLevelManager& subLevelManager)
        : _gamePauseManager(gamePauseManager),
          _gameManager(gameManager),
          _signalBus(signalBus),
          _subLevelManager(subLevelManager),
          _timeouts(pool) {}

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    RoundBar* BarOf(const level::BaseState* state);
    std::size_t BarCount() const { return _timeouts.Count(); }

private:
    void OnProducingStart(const RoundBarStartSignal& signal);
    void OnProducingStop(const RoundBarStopSignal& signal);
    void OnProducingSpeedChanged(const RoundBarSpeedChangedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);

    app::GamePauseManager& _gamePauseManager;
    app::IGameStateSource& _gameManager;
    platform::signals::SignalBus& _signalBus;
    level::SubLevelManager& _subLevelManager;
    Bars _timeouts;
};

}  // namespace ui
