#include "platform/fsm/FsmAction.h"

#include "platform/fsm/StateMachine.h"

namespace platform::fsm {

void FsmAction::ReadFields(const nlohmann::json& fields) { (void)fields; }

void FsmAction::Finish() {
    if (_finished) return;
    _finished = true;
    if (_machine != nullptr) _machine->OnActionFinished();
}

engine::SceneObject* FsmAction::Owner() const { return _machine == nullptr ? nullptr : _machine->Owner(); }

}  // namespace platform::fsm
