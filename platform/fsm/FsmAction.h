#pragma once
// One action of a state: made by type name from the action registry when the
// machine is built, given its designer fields once (ReadFields, where its
// parameters are read with Read), then OnEnter when its state is entered,
// OnUpdate every frame while the state is current and the action has not
// finished, OnExit when the state is left.
//
// Finish() marks the action done; when every action of the state is done the
// machine sends itself "FINISHED". A finish from inside the machine's hooks
// is taken once the hook returns; one that reaches the machine from outside
// (a window's callback, a signal) is taken at the machine's next update, so
// the next state never enters inside someone else's call. An action may send
// events to its machine from any hook (Send); they are handled after the
// hook returns.

#include "platform/fsm/FsmParameters.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <span>
#include <string_view>

namespace platform::engine {
class SceneObject;
}

namespace platform::fsm {

class StateMachine;

class FsmAction {
public:
    virtual ~FsmAction() = default;

    // Designer fields of the action entry (with its "type"). Throw to reject.
    virtual void ReadFields(const nlohmann::json& fields);
    virtual void OnEnter() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnExit() {}

    bool IsFinished() const { return _finished; }

    // The actions of this action's state, in document order (itself among
    // them), and its place there.
    std::span<FsmAction* const> StateActions() const;
    std::size_t IndexInState() const { return _indexInState; }
    // The action after this one in its state, or nullptr for the last.
    FsmAction* NextInState() const;

protected:
    void Finish();
    StateMachine& Machine() const { return *_machine; }
    // The object the machine belongs to; nullptr for a machine without one.
    engine::SceneObject* Owner() const;

    // Reads the parameter `key` of the action's fields (see FsmParameters.h).
    void Read(FsmParameter& parameter, const nlohmann::json& fields, std::string_view key) const;
    // Sends the event to the machine; false (and nothing sent) when it is none.
    bool Send(const FsmEvent& event);

private:
    friend class StateMachine;
    StateMachine* _machine = nullptr;
    std::size_t _stateIndex = 0;
    std::size_t _indexInState = 0;
    bool _finished = false;
};

}  // namespace platform::fsm
