#pragma once
// A state whose finish turns the meta resources of its Give into their
// effects: Time pushes extra level time from the state's position, an
// EnergyDrink speeds up a worker for that many seconds (the task's first
// worker, else the nearest Worker without that boost yet).

#include "level/interactables/states/base/BaseState.h"

namespace meta {
class LevelTimeBoosterManager;
}

namespace level {

class StateController;
class TaskManager;
class WorkerManager;

class MetaResourcesBaseState : public BaseState {
public:
    using InjectBase = BaseState;
    void SubConstruct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                      WorkerManager* workerManager, StateController* stateController);
    // The injected step; the controller is the state's own (its IStateController).
    void Construct(meta::LevelTimeBoosterManager* levelTimeBoosterManager, TaskManager* taskManager,
                   WorkerManager* workerManager) {
        SubConstruct(levelTimeBoosterManager, taskManager, workerManager, nullptr);
    }

    void OnInteractionFinished(int multiplier) override;

protected:
    void GiveEnergyDrink(int seconds);
    StateController* Controller();

    meta::LevelTimeBoosterManager* _levelTimeBoosterManager = nullptr;
    TaskManager* _taskManager = nullptr;
    WorkerManager* _workerManager = nullptr;
    StateController* _controller = nullptr;
};

}  // namespace level
