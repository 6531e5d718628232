#pragma once
// The home of a designer-typed special worker that sleeps in the building
// until an interaction (or another interactable reaching _targetState)
// wakes it: in state 0 with _spawnWorkerAfterFirstState the first finished
// interaction creates the worker; each wake-up sends "WORKER_READY".

#include "level/interactables/buildings/SleepingWorkerBuilding.h"
#include "level/tasks/registry/InteractableSignals.h"

namespace level {

class CustomWorkerBuilding : public SleepingWorkerBuilding {
public:
    bool _spawnWorkerAfterFirstState = false;
    platform::engine::Transform* _customHomePosition = nullptr;
    bool _waitForTargetState = false;
    StateController* _targetStateController = nullptr;
    int _targetState = 0;
    bool SwitchTargetToNextStateAtEnd = false;
    bool _nextStateIfZeroCost = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;

    platform::engine::Vector3 GetCustomHomePosition() const;
    bool IsNeedToSpawn() const { return _currentState == 0 && _spawnWorkerAfterFirstState; }

    void OnInteractionFinished(int multiplier) override;
    bool IsInteractable() override;
    bool IsShowingHint() override;
    bool IsShowingOutline() override;

protected:
    void Tick() override;
    void OnDestroyed() override;
    void SpawnFacade() override;

private:
    void CheckTargetState(const StateChangedGlobalSignal& signal);
    bool WakeConditions(bool baseAnswer);

    bool _checkNeedToSpawn = true;
    bool _subscribed = false;
};

}  // namespace level
