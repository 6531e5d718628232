#pragma once
// Runs the droppable and several-worker bars, each kind with its own pool
// and records. A start shows the state's bar (a second start restarts it in
// place) with its worker count; a change updates the count and the speed
// (not the time left); a stop returns it. In unpaused Gameplay a droppable
// bar fills at its speed, a several-worker bar at speed + (WorkerKoef - 1) x
// (workers - 1). The level's end returns the droppable bars only: the
// several-worker bars wait for their stop, frozen. Both are shown on every
// sub-level.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/workers/DroppableBar.h"
#include "ui/hud/bars/workers/DroppableBarSignals.h"
#include "ui/hud/bars/workers/SeveralWorkerBar.h"
#include "ui/hud/bars/workers/SeveralWorkerSignals.h"

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace platform::signals {
class SignalBus;
}

namespace ui {

class DroppableBarManager : public platform::di::IInitializable,
                            public platform::di::IDisposable,
                            public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::GamePauseManager&, app::IGameStateSource&,
                                        DroppableBar::Pool&, SeveralWorkerBar::Pool&>;
    using TimeoutData = BarTiming;
    using SWTimeoutData = BarTiming;
    using Bars = BarSet<platform::engine::ObjectRef<level::BaseState>, DroppableBar, DroppableBar::Pool>;
    using SeveralBars = BarSet<platform::engine::ObjectRef<level::BaseState>, SeveralWorkerBar, SeveralWorkerBar::Pool>;

    static constexpr EBarAdvance kAdvance = EBarAdvance::GameplayUnpaused;
    static constexpr EBarFill kFill = EBarFill::Rises;

    DroppableBarManager(platform::signals::SignalBus& signalBus, app::GamePauseManager& gamePauseManager,
                        app::IGameStateSource& gameManager, DroppableBar::Pool& droppableBarPool,
                        SeveralWorkerBar::Pool& severalWorkerBarPool)
        : _signalBus(signalBus),
          _gamePauseManager(gamePauseManager),
          _gameManager(gameManager),
          _bars(droppableBarPool),
          _severalWorkerBars(severalWorkerBarPool) {}

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    DroppableBar* BarOf(const level::BaseState* state);
    SeveralWorkerBar* SeveralWorkerBarOf(const level::BaseState* state);
    std::size_t BarCount() const { return _bars.Count() + _severalWorkerBars.Count(); }

private:
    void OnSeveralWorkerInteractStart(const SeveralWorkerInteractStartSignal& signal);
    void OnSeveralWorkerInteractStop(const SeveralWorkerInteractStopSignal& signal);
    void OnSeveralWorkerInteractChanged(const SeveralWorkerInteractChangedSignal& signal);
    void OnDroppableProducingStart(const DroppableProducingStartSignal& signal);
    void OnDroppableProducingStop(const DroppableProducingStopSignal& signal);
    void OnDroppableProducingChanged(const DroppableProducingChangedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    platform::signals::SignalBus& _signalBus;
    app::GamePauseManager& _gamePauseManager;
    app::IGameStateSource& _gameManager;
    Bars _bars;
    SeveralBars _severalWorkerBars;
};

}  // namespace ui
