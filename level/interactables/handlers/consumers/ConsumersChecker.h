#pragma once
// Offers a producer to the player only while some interactable on its
// sub-level wants what it gives: on every state change of any interactable
// it looks for consumers (interactable, same sub-level, a cost holding a
// type it provides) and switches its current state's Interactable flag,
// moving the controller to the designer's off state and back. An actor
// table never leaves its state; while an actor table's task is open, every
// other custom-return interactable with a checker is blocked and not
// interactable.
//
// Protocol: a component on the interactable's root, injected with its
// sub-container; Construct subscribes (StateChangedGlobalSignal,
// TaskCreatedSignal, TaskRemovedSignal), Start runs one check, destruction
// unsubscribes. A check may switch the controller's state, which runs a
// nested check for the new state; the outer one then finishes with the
// state it began with. Designer data without a current state, or an off
// state outside the state list, logs an error naming the object and the
// checker does nothing.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class BaseState;
class InteractableManager;
class StateController;
class Task;
struct StateChangedGlobalSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class ConsumersChecker : public platform::engine::Behaviour {
public:
    // Designer.
    int _offState = 0;
    std::vector<BaseState*> _statesToCheck;
    bool IsActorTable = false;
    bool Blocked = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, StateController& stateController,
                   InteractableManager& interactableManager);

    bool IsConsumerExists() const { return _consumerExists; }
    void OnStateChanged();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);

    // The registered interactables that want what this one provides.
    std::vector<StateController*> FindConsumers() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BaseState* ActiveState() const;
    bool IsOwnForwardTask(const Task* task) const;
    // False (after one error line) for designer data the checks cannot use.
    bool IsValid();
    void ReportInvalid(const std::string& what);
    void FireOutlineUpdated(BaseState* state);
    // Blocks or frees the checkers of every other custom-return interactable.
    void SetRivalsBlocked(bool blocked);

    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    InteractableManager* _interactableManager = nullptr;
    HandlerSubscriptions _subscriptions;
    bool _consumerExists = false;
    bool _reportedInvalid = false;
};

}  // namespace level
