#pragma once
// Runs the interaction bars, one per task on a target whose workers all work
// at once: shown at the task's Running (over the target's interaction time,
// 1 second without balance settings; none for a time of 0 or less; a second
// Running restarts it), filled by the frame step times the task's total
// multiplier, and returned at Finished or Cancelled, when the task leaves
// the task lists (TaskRemovedSignal, whatever status came last), when the
// task or its target is gone, and at the level's end. It runs unpaused in
// any game state, and paused while boosters are applied. Bars of targets on
// a sub-level that is not shown are transparent. Once the level is loaded
// (PreGameplay, Gameplay) the pool holds a bar per worker of the level (when
// the worker manager is bound): a running task has at least one worker.

#include "app/flow/GameSignals.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "ui/hud/bars/common/BarSet.h"
#include "ui/hud/bars/workers/InteractionBar.h"

#include <memory>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace level {
class SubLevelManager;
class Task;
class WorkerManager;
struct SubLevelChangedSignal;
struct TaskRemovedSignal;
struct TaskStatusChangedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}

namespace ui {

struct FXUpgradeBuildingSignal;

class InteractionBarManager : public platform::di::IInitializable,
                              public platform::di::IDisposable,
                              public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, InteractionBar::Pool&, app::GamePauseManager&,
                                        app::IGameStateSource&, level::SubLevelManager&, level::WorkerManager*>;
    using TimeoutData = BarTiming;
    using Bars = BarSet<std::weak_ptr<level::Task>, InteractionBar, InteractionBar::Pool>;

    static constexpr EBarAdvance kAdvance = EBarAdvance::UnpausedOrBoosterApplying;
    static constexpr EBarFill kFill = EBarFill::Rises;

    InteractionBarManager(platform::signals::SignalBus& signalBus, InteractionBar::Pool& pool,
                          app::GamePauseManager& gamePauseManager, app::IGameStateSource& gameManager,
                          level::SubLevelManager& subLevelManager, level::WorkerManager* workerManager = nullptr)
        : _currentBars(pool),
          _gamePauseManager(gamePauseManager),
          _gameManager(gameManager),
          _signalBus(signalBus),
          _subLevelManager(subLevelManager),
          _workerManager(workerManager) {}

    void Initialize() override;
    void Dispose() override;
    void Tick() override;
    void ToggleBar(InteractionBar& bar, bool flag);

    InteractionBar* BarOf(const level::Task* task);
    std::size_t BarCount() const { return _currentBars.Count(); }

    // Written by the totem effect; the bar's progress does not read it.
    float TotemMultiplier = 1;

private:
    void OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal);
    void OnTaskRemoved(const level::TaskRemovedSignal& signal);
    // The upgrade effect's bar: its task's creation time, for any target.
    void OnFXTaskStatusChanged(const FXUpgradeBuildingSignal& signal);
    void OnSubLevelChanged(const level::SubLevelChangedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void DropGone();

    Bars _currentBars;
    app::GamePauseManager& _gamePauseManager;
    app::IGameStateSource& _gameManager;
    platform::signals::SignalBus& _signalBus;
    level::SubLevelManager& _subLevelManager;
    level::WorkerManager* _workerManager;
};

}  // namespace ui
