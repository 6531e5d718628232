#pragma once
// Runs the multiplier bars: a start shows the state's bar (a second start
// restarts it in place) with the step's multiplier and swing speed; a speed
// change sets both; a stop or the level's end returns it. In unpaused
// Gameplay the swing angle grows by the frame step x speed and the marker
// stands at its cosine: from the right end to the left and back.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/workers/MultiplyBar.h"
#include "ui/hud/bars/workers/MultiplySignals.h"

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace platform::signals {
class SignalBus;
}

namespace ui {

class MultiplyBarManager : public platform::di::IInitializable,
                           public platform::di::IDisposable,
                           public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<MultiplyBar::Pool&, app::GamePauseManager&, app::IGameStateSource&,
                                        platform::signals::SignalBus&>;
    using Bars = BarSet<platform::engine::ObjectRef<level::BaseState>, MultiplyBar, MultiplyBar::Pool>;

    static constexpr EBarAdvance kAdvance = EBarAdvance::GameplayUnpaused;

    MultiplyBarManager(MultiplyBar::Pool& pool, app::GamePauseManager& gamePauseManager,
                       app::IGameStateSource& gameManager, platform::signals::SignalBus& signalBus)
        : _currentBars(pool), _gamePauseManager(gamePauseManager), _gameManager(gameManager), _signalBus(signalBus) {}

    void Dispose() override;
    void Initialize() override;
    void Tick() override;

    MultiplyBar* BarOf(const level::BaseState* state);
    std::size_t BarCount() const { return _currentBars.Count(); }

private:
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnMultiplyStart(const MultiplyStartSignal& signal);
    void OnMultiplyStop(const MultiplyStopSignal& signal);
    void OnMultiplySpeedChanged(const MultiplySpeedChangedSignal& signal);

    // The swing angle (radians) rides in the timing's Timeout, its speed in Speed.
    Bars _currentBars;
    app::GamePauseManager& _gamePauseManager;
    app::IGameStateSource& _gameManager;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace ui
