/*
 * Keeps a document and turns it into a running machine on demand. Start and SendEvent both go
 * through EnsureStarted, which builds and starts; each step does nothing if already done, so
 * either may come first. Update and OnDestroy act only on a machine that exists and never build
 * one.
 */
#include "platform/fsm/StateMachineComponent.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"

#include <nlohmann/json.hpp>

namespace platform::fsm {

StateMachineComponent::StateMachineComponent() = default;

// A copy keeps the document and registry, not the running machine.
StateMachineComponent::StateMachineComponent(const StateMachineComponent& other)
    : engine::Behaviour(other), _document(other._document), _registry(other._registry) {}

StateMachineComponent::~StateMachineComponent() = default;

void StateMachineComponent::ReadFields(const nlohmann::json& fields) {
    if (auto it = fields.find("machine"); it != fields.end()) {
        _document = StateMachineDocument::Parse(*it, "machine");
    }
}

// Dropping the old machine makes the next BuildMachine work from the new document.
void StateMachineComponent::SetDocument(StateMachineDocument document) {
    _machine.reset();
    _document = std::move(document);
}

StateMachine* StateMachineComponent::BuildMachine() {
    if (_machine == nullptr) {
        if (!_document) return nullptr;
        const ActionRegistry& registry = _registry != nullptr ? *_registry : ActionRegistry::Global();
        // The machine gets its own copy of the document, so the component's stays available for
        // copies of the component. The registry is consulted only here; setting another one later
        // does not change a machine already built.
        _machine = std::make_unique<StateMachine>(*_document, registry, &gameObject());
    }
    return _machine.get();
}

StateMachine* StateMachineComponent::EnsureStarted() {
    if (BuildMachine() == nullptr) return nullptr;
    _machine->Start();
    return _machine.get();
}

void StateMachineComponent::SendEvent(std::string_view eventName) {
    if (StateMachine* machine = EnsureStarted()) machine->SendEvent(eventName);
}

void StateMachineComponent::Start() { EnsureStarted(); }

void StateMachineComponent::Update() {
    if (_machine != nullptr) _machine->Update(engine::Time::deltaTime());
}

void StateMachineComponent::OnDestroy() {
    if (_machine != nullptr) _machine->Stop();
}

}  // namespace platform::fsm
