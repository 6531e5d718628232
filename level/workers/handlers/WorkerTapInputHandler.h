#pragma once
// The tap component of a map object that is itself a task target: a tap on
// its object in play, while its interactable takes work, asks for an instant
// task. (Named apart from the interactables' InputHandler.)

#include "app/flow/IGameStateSource.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SignalBus.h"

namespace level {

class IInteractableTarget;
class ITaskTarget;

namespace workers {

class InputHandler : public platform::engine::Behaviour {
public:
    void Construct(app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                   platform::signals::SignalBus& signalBus, TaskManager* taskManager);

protected:
    void OnDestroy() override;

private:
    void OnInputDown(const app::InputDownSignal& signal);

    app::IGameStateSource* _gameManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    TaskManager* _taskManager = nullptr;
    IInteractableTarget* _interactableTarget = nullptr;
    ITaskTarget* _taskTarget = nullptr;
};

}  // namespace workers
}  // namespace level
