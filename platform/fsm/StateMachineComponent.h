#pragma once
// The optional visual state machine on a scene object ("StateMachine" in
// documents). Document field: "machine", the state-machine document inline
// (see StateMachineDocument.h). Game code may set a document instead.
//
// Protocol: the machine is built on first need (Start, or the first
// SendEvent) from the document and the action registry (Global() unless one
// was set before); Start starts it; Update advances it by the scaled frame
// time. SendEvent before the machine starts starts it first, so no event is
// lost. Without a document SendEvent does nothing. Destroying the component
// stops the machine (OnExit of the current state).

#include "platform/engine/objects/Behaviour.h"
#include "platform/fsm/StateMachine.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform::fsm {

class StateMachineComponent : public engine::Behaviour {
public:
    StateMachineComponent();
    StateMachineComponent(const StateMachineComponent& other);
    ~StateMachineComponent() override;

    void ReadFields(const nlohmann::json& fields) override;

    void SetDocument(StateMachineDocument document);
    void SetActionRegistry(const ActionRegistry* registry) { _registry = registry; }

    void SendEvent(std::string_view eventName);
    // nullptr until built (or without a document).
    StateMachine* Machine() const { return _machine.get(); }
    // Builds the machine without starting it, so its actions can be served
    // before they first enter; nullptr without a document.
    StateMachine* BuildMachine();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    StateMachine* EnsureStarted();

    std::optional<StateMachineDocument> _document;
    const ActionRegistry* _registry = nullptr;
    std::unique_ptr<StateMachine> _machine;
};

}  // namespace platform::fsm
