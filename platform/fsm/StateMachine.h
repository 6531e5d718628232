#pragma once
// The running machine of one document: its actions are made when it is built
// (an unknown action type fails then, naming the document). Start enters the
// start state; SendEvent follows the current state's transition for the
// event (else the global one; an event without a transition is ignored):
// OnExit of the old state's actions, then OnEnter of the new state's, in
// document order. A transition to the current state leaves and re-enters it.
// Events sent while a transition or a hook runs are queued and handled in
// order once it returns, so hooks never nest. Update gives the current
// state's unfinished actions OnUpdate. A state whose last action finished
// outside the machine's own calls takes "FINISHED" at the next Update (see
// FsmAction.h). The machine's variables are made from the document's, in
// their order, before any action reads its fields. Main thread only.

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/FsmVariable.h"
#include "platform/fsm/StateMachineDocument.h"

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fsm {

class StateMachine {
public:
    StateMachine(StateMachineDocument document, const ActionRegistry& registry,
                 engine::SceneObject* owner = nullptr);
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void Start();
    bool IsStarted() const { return _started; }
    void SendEvent(std::string_view eventName);
    void Update(float deltaTime);
    // Leaves the current state (OnExit) and stops; Start begins again.
    void Stop();

    const std::string& CurrentStateName() const;
    std::size_t CurrentStateIndex() const { return _current; }
    std::size_t StateCount() const { return _states.size(); }
    const std::string& StateName(std::size_t index) const { return _states[index].Definition->Name; }
    // The actions of a state, in document order.
    std::span<FsmAction* const> ActionsOf(std::size_t stateIndex) const { return _states[stateIndex].View; }

    // The variable of that name, or nullptr.
    FsmVariable* FindVariable(std::string_view name);
    std::span<FsmVariable> Variables() { return _variables; }
    const StateMachineDocument& Document() const { return _document; }
    engine::SceneObject* Owner() const { return _owner; }

    // Every event sent to the machine, in order ("FINISHED" of its own actions
    // not included).
    const std::vector<std::string>& ReceivedEvents() const { return _received; }

private:
    friend class FsmAction;
    struct State {
        const StateDefinition* Definition = nullptr;
        std::vector<std::unique_ptr<FsmAction>> Actions;
        std::vector<FsmAction*> View;
    };

    void Enter(std::size_t index);
    void ExitCurrent();
    void Drain();
    void OnActionFinished(const FsmAction& action);
    bool AllFinished() const;
    const std::string* FindTarget(std::string_view eventName) const;
    std::size_t IndexOf(std::string_view name) const;

    StateMachineDocument _document;
    engine::SceneObject* _owner;
    std::vector<FsmVariable> _variables;
    std::vector<State> _states;
    std::size_t _current = 0;
    bool _started = false;
    bool _busy = false;
    // A finish from outside waits for the next Update.
    bool _finishPending = false;
    std::deque<std::string> _pending;
    std::vector<std::string> _received;
};

}  // namespace platform::fsm
