#pragma once
// Watches for a level in which no task can ever be done and announces it with
// DeadlockSignal. A check is pending after a change of paths, stock, tasks or
// on entering Gameplay; it runs at the next whole second at which no task is
// running, and the pending flag is cleared whatever the outcome. Off on the
// save's level 0.

#include "app/flow/IGameStateSource.h"
#include "core/time/Timer.h"
#include "level/tasks/records/EResourceType.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <array>
#include <memory>

namespace platform::signals {
class SignalBus;
}
namespace app {
struct GameStateChangedSignal;
}

namespace level {

class InteractableManager;
class ITaskTarget;
class ITaskWorkers;
class LevelSettingsManager;
class TaskManager;

class DeadlockManager : public platform::di::IInitializable,
                        public platform::di::IDisposable,
                        public platform::di::ITickable {
public:
    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable, platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::IGameStateSource&, InteractableManager&,
                                        TaskManager&, ITaskWorkers&, LevelSettingsManager*, save::ISaveManager*>;
    DeadlockManager(platform::signals::SignalBus& signalBus, app::IGameStateSource& gameManager,
                    InteractableManager& interactableManager, TaskManager& taskManager, ITaskWorkers& workerManager,
                    LevelSettingsManager* levelSettingsManager = nullptr, save::ISaveManager* saveManager = nullptr);

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    void CheckForDeadlock();
    bool IsWorking() const { return _isWorking; }
    bool IsNeedToCheck() const { return _isNeedToCheck; }

private:
    void OnSituationChanged() { _isNeedToCheck = true; }
    void OnTaskRemovedSignal() { _isNeedToCheck = true; }
    // The game manager fires the shared form of the state change.
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    // A target that needs all its workers at once and has too few of them registered.
    bool LacksWorkers(ITaskTarget& target) const;
    bool IsNotCausingDeadlock(EResourceType type) const;

    platform::signals::SignalBus& _signalBus;
    app::IGameStateSource& _gameManager;
    InteractableManager& _interactableManager;
    TaskManager& _taskManager;
    ITaskWorkers& _workerManager;
    LevelSettingsManager* _levelSettingsManager;
    save::ISaveManager* _saveManager;
    core::Timer _timer{1.0f, -1};
    bool _isNeedToCheck = false;
    bool _isWorking = true;
    static constexpr std::array<EResourceType, 3> _notCausingDeadlockResources{
        EResourceType::FireworksJapan, EResourceType::Powerblock, EResourceType::Potion};
    static constexpr std::array<int, 1> _ignoreLevels{0};
    bool _subscribed = false;
};

}  // namespace level
