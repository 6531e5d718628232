#pragma once
// Sits on the interactable that serves a queue of accumulating customers
// (a QueueAccumulateStateController) and keeps the customers in step with
// its tasks: at PreGameplay every customer goes to state 1; a customer that
// starts a move goes to state 0; a serving task that starts running
// advances the customer at the front, a cancelled one sends it back to
// state 1. The serving state is interactable only while the queue's state
// accumulates, decided once per front customer (again after a cancel).
// With a custom-return serving state, a finished serving task advances the
// front customer once and drops it from the customers still to serve.
//
// Protocol: a component on the serving interactable's root. Awake copies
// the queue's customers (before the queue takes the first of them);
// Construct subscribes (game state, task status, global state change) and
// listens to the queue's moves; destruction ends all four. Level data
// without a queue, or a move reported after every customer was served,
// logs an error naming the object and changes nothing.

#include "app/flow/GameSignals.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;
class QueueAccumulateStateController;
class StateController;
struct StateChangedGlobalSignal;
struct TaskStatusChangedSignal;

class CameraAccumulatesQueueComponent : public platform::engine::Behaviour {
public:
    // Designer.
    QueueAccumulateStateController* _queueController = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, StateController& stateController);

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    virtual void OnStateChanged(const StateChangedGlobalSignal& signal);
    void OnCurrentControllerStartMove(StateController& controller, bool toTarget);

    const std::vector<StateController*>& GetControllers() const { return _controllers; }
    const std::vector<StateController*>& GetAlreadyActivateControllers() const { return _alreadyActivateControllers; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StateController* CurrentChild() const;
    void ReportError(const std::string& what) const;

    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    std::vector<StateController*> _controllers;
    std::vector<StateController*> _alreadyActivateControllers;
    HandlerSubscriptions _subscriptions;
    // The queue as seen at Construct: at a scene's teardown it may be destroyed before this component.
    platform::engine::ObjectRef<QueueAccumulateStateController> _queueAlive;
};

}  // namespace level
