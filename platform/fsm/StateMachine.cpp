/*
 * Runs the states through one event queue: SendEvent, and a finish reported during a hook, append
 * to _pending, and Drain turns queued events into transitions, exit first and enter after. _busy
 * is raised around the passes that call OnEnter, OnUpdate and OnExit; Drain does nothing
 * meanwhile, so a hook's events wait until its pass is over. A finish reported outside such a pass
 * sets _finishPending instead, and the next Update queues it.
 */
#include "platform/fsm/StateMachine.h"

#include "platform/fsm/FsmError.h"
#include "platform/log/Debug.h"

namespace platform::fsm {
namespace {

constexpr std::string_view kFinished = "FINISHED";

// Runs one action hook; a throwing action is logged and the machine goes on.
template <class F>
void Guarded(const StateMachineDocument& document, F&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        log::Debug::LogException(error, "state machine " + document.Name);
    }
}

}  // namespace

StateMachine::StateMachine(StateMachineDocument document, const ActionRegistry& registry, engine::SceneObject* owner)
    : _document(std::move(document)), _owner(owner) {
    // The variables are complete before any action reads its fields, and the vector does not grow
    // afterwards, so a parameter's pointer to its bound variable holds for the machine's life.
    _variables.reserve(_document.Variables.size());
    for (const auto& definition : _document.Variables) {
        FsmVariableType type = FsmVariableType::String;
        ParseFsmVariableType(definition.Type, type);
        FsmVariable& variable = _variables.emplace_back(type, definition.Name);
        variable.SetSearchRoot(_owner);
        try {
            variable.Read(definition.Value);
        } catch (const std::exception& error) {
            throw FsmError("State machine \"" + _document.Name + "\", variable \"" + definition.Name +
                           "\": " + error.what());
        }
    }
    _states.reserve(_document.States.size());
    for (const auto& definition : _document.States) {
        State state;
        // Points into _document, which the machine owns and leaves unchanged; with copying
        // deleted, the pointer stays good.
        state.Definition = &definition;
        for (const auto& fields : definition.Actions) {
            const std::string type = fields["type"].get<std::string>();
            std::unique_ptr<FsmAction> action;
            try {
                action = registry.Create(type);
                // These are set before ReadFields because binding a parameter to a variable needs
                // the machine. The state is appended only after its actions, so _states.size() is
                // already its index: 0 for the first state's actions.
                action->_machine = this;
                action->_stateIndex = _states.size();
                action->_indexInState = state.Actions.size();
                action->ReadFields(fields);
            } catch (const std::exception& error) {
                throw FsmError("State machine \"" + _document.Name + "\", state \"" + definition.Name +
                               "\", action \"" + type + "\": " + error.what());
            }
            state.View.push_back(action.get());
            state.Actions.push_back(std::move(action));
        }
        _states.push_back(std::move(state));
    }
}

FsmVariable* StateMachine::FindVariable(std::string_view name) {
    for (auto& variable : _variables) {
        if (variable.Name() == name) return &variable;
    }
    return nullptr;
}

StateMachine::~StateMachine() = default;

std::size_t StateMachine::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Definition->Name == name) return i;
    }
    return 0;  // documents are checked at parse time
}

void StateMachine::Start() {
    if (_started) return;
    _started = true;
    // Holds back events sent by the start state's OnEnter; the Drain below handles them once all
    // its actions have entered.
    _busy = true;
    Enter(IndexOf(_document.Start));
    _busy = false;
    Drain();
}

// _started stays true while OnExit runs. Events those hooks send are queued and then dropped by
// the clear, so stopping causes no transition.
void StateMachine::Stop() {
    if (!_started) return;
    _busy = true;
    ExitCurrent();
    _busy = false;
    _started = false;
    _finishPending = false;
    _pending.clear();
}

const std::string& StateMachine::CurrentStateName() const { return _states[_current].Definition->Name; }

// On a machine that is not started the event is still recorded in _received, but Drain discards it
// instead of keeping it for Start.
void StateMachine::SendEvent(std::string_view eventName) {
    _received.emplace_back(eventName);
    _pending.emplace_back(eventName);
    if (!_busy) Drain();
}

void StateMachine::Update(float deltaTime) {
    if (!_started || _busy) return;
    if (_finishPending) {
        _finishPending = false;
        if (AllFinished()) {
            _pending.emplace_back(kFinished);
            Drain();
            // A pass that takes the finish gives no OnUpdate at all; the state entered by it gets
            // its first one at the next call.
            return;
        }
    }
    _busy = true;
    for (auto& action : _states[_current].Actions) {
        if (!action->IsFinished()) Guarded(_document, [&] { action->OnUpdate(deltaTime); });
    }
    _busy = false;
    Drain();
}

void StateMachine::Drain() {
    while (!_busy && !_pending.empty()) {
        const std::string event = std::move(_pending.front());
        _pending.pop_front();
        if (!_started) continue;
        // Looked up only now, against the state the earlier events led to: with A and B queued, if
        // A moves to another state, B follows that state's transitions.
        const std::string* target = FindTarget(event);
        if (target == nullptr) continue;
        _busy = true;
        ExitCurrent();
        Enter(IndexOf(*target));
        _busy = false;
    }
}

const std::string* StateMachine::FindTarget(std::string_view eventName) const {
    const auto& own = _states[_current].Definition->Transitions;
    if (auto it = own.find(eventName); it != own.end()) return &it->second;
    if (auto it = _document.GlobalTransitions.find(eventName); it != _document.GlobalTransitions.end()) {
        return &it->second;
    }
    return nullptr;
}

void StateMachine::ExitCurrent() {
    // Each action is guarded by itself, so a throwing OnExit does not keep the others from theirs.
    for (auto& action : _states[_current].Actions) Guarded(_document, [&] { action->OnExit(); });
}

void StateMachine::Enter(std::size_t index) {
    _current = index;
    _finishPending = false;
    auto& state = _states[index];
    // All flags are cleared before the first OnEnter. In one loop, re-entering a state of two
    // finished actions would let the first finish while the second still carried its old flag, and
    // the state would count as finished too early.
    for (auto& action : state.Actions) action->_finished = false;
    for (auto& action : state.Actions) Guarded(_document, [&] { action->OnEnter(); });
}

// True for a state without actions, but such a state has no action to report a finish, so it stays
// until an event moves it.
bool StateMachine::AllFinished() const {
    for (const auto& action : _states[_current].Actions) {
        if (!action->IsFinished()) return false;
    }
    return true;
}

void StateMachine::OnActionFinished(const FsmAction& action) {
    // An action of a state that is not current (finished late) moves nothing.
    if (!_started || action._stateIndex != _current || !AllFinished()) return;
    // Within a pass the finish is queued and handled as soon as the pass ends, in the same outer
    // call. Otherwise it waits, so code outside the machine that finishes an action does not set
    // off a transition on the spot.
    if (_busy) {
        _pending.emplace_back(kFinished);
    } else {
        _finishPending = true;
    }
}

}  // namespace platform::fsm
