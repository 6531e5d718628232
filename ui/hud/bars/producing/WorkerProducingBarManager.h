#pragma once
// The producing bars of states that produce while a worker works in them:
// the producing manager's rules on the worker-producing signals. It does
// not follow sub-level changes: a bar takes its visibility when its cycle
// starts (each restart looks again).

#include "ui/hud/bars/producing/ProducingBarManager.h"
#include "ui/hud/bars/producing/WorkerProducingBar.h"
#include "ui/hud/bars/producing/WorkerProducingSignals.h"

namespace ui {

class WorkerProducingBarManager : public ProducingBarManager {
public:
    using Inject = platform::di::Inject<WorkerProducingBar::SecondPool&, app::GamePauseManager&,
                                        app::IGameStateSource&, platform::signals::SignalBus&, level::SubLevelManager&>;

    WorkerProducingBarManager(WorkerProducingBar::SecondPool& pool, app::GamePauseManager& gamePauseManager,
                              app::IGameStateSource& gameManager, platform::signals::SignalBus& signalBus,
                              level::SubLevelManager& subLevelManager)
        : ProducingBarManager(pool, gamePauseManager, gameManager, signalBus, subLevelManager) {}

    void Dispose() override;
    void Initialize() override;

private:
    void OnWorkerProducingStart(const WorkerProducingStartSignal& signal) {
        Start(signal.State, signal.Value, signal.Speed);
    }
    void OnWorkerProducingStop(const WorkerProducingStopSignal& signal) { Stop(signal.State); }
    void OnWorkerProducingSpeedChanged(const WorkerProducingSpeedChangedSignal& signal) {
        SpeedChanged(signal.State, signal.Value);
    }
};

}  // namespace ui
