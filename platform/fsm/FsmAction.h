#pragma once
// One action of a state: made by type name from the action registry when the
// machine is built, given its designer fields once (ReadFields), then
// OnEnter when its state is entered, OnUpdate every frame while the state is
// current and the action has not finished, OnExit when the state is left.
// Finish() marks the action done; when every action of the state is done the
// machine sends itself "FINISHED". An action may send events to its machine
// from any hook; they are handled after the hook returns.

#include <nlohmann/json_fwd.hpp>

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

protected:
    void Finish();
    StateMachine& Machine() const { return *_machine; }
    // The object the machine belongs to; nullptr for a machine without one.
    engine::SceneObject* Owner() const;

private:
    friend class StateMachine;
    StateMachine* _machine = nullptr;
    bool _finished = false;
};

}  // namespace platform::fsm
