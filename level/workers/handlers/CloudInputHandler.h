#pragma once
// The cloud worker's taps: a press on the cloud, in play (or while the
// tutorial shows) and while the cloud is not busy, asks for a task on the
// nearest interactable that needs a cloud. The choice is made at start, when
// a droppable target appears and when PreGameplay begins; the cloud's tap
// area is on exactly while the level has droppable targets.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/managers/WindowManager.h"

namespace level {

class ITaskTarget;

class CloudInputHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::IGameStateSource&, app::GamePauseManager&, InteractableManager&,
                                        platform::signals::SignalBus&, WorkerFacade&, ui::WindowManager*, TaskManager*>;
    CloudInputHandler(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                      InteractableManager& interactableManager, platform::signals::SignalBus& signalBus,
                      WorkerFacade& workerFacade, ui::WindowManager* windowManager, TaskManager* taskManager);
    void Initialize() override;
    void Dispose() override;

    // nullptr once the chosen target was destroyed.
    ITaskTarget* ChosenTarget() const { return _taskTarget.Get(); }

private:
    void ChooseTarget();
    void OnPreDown(const app::InputPreDownSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnDroppableTargetCreated(const DroppableTargetCreatedSignal& signal);
    void OnWorkerDroped(const app::WorkerDropedSignal& signal);

    app::IGameStateSource& _gameManager;
    app::GamePauseManager& _gamePauseManager;
    InteractableManager& _interactableManager;
    platform::signals::SignalBus& _signalBus;
    WorkerFacade& _workerFacade;
    ui::WindowManager* _windowManager;
    bool _isDraged = false;
    TaskManager* _taskManager;
    // Interactables may be destroyed during the level.
    WeakTarget<ITaskTarget> _taskTarget;
};

}  // namespace level
