#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/detail/FieldReferences.h"
#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

Component::Component() = default;

Component::Component(const Component& other) : Object(other), _cloner(other._cloner) {}

Component::~Component() = default;

SceneObject& Component::gameObject() const {
    if (_gameObject == nullptr) throw EngineException("A component's object is not set before it is attached (use Awake)");
    return *_gameObject;
}

Transform& Component::transform() const { return gameObject().transform(); }
const std::string& Component::name() const { return gameObject().name(); }
const std::string& Component::tag() const { return gameObject().tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
bool Component::IsBeingDestroyed() const {
    return _destroyPending || _destroying || (_gameObject != nullptr && _gameObject->IsBeingDestroyed());
}

void Component::DescribeFields(FieldVisitor&) {}

void Component::ReadFields(const nlohmann::json& fields) { detail::ReadDescribedFields(*this, fields); }

Behaviour::Behaviour() = default;

Behaviour::Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}

void Behaviour::Update() {
    if (_emptyUpdate) return;
    _emptyUpdate = true;
    if (_gameObject != nullptr) _gameObject->host().Internal().NoteUpdateListChange(*this);
}

void Behaviour::LateUpdate() {
    if (_emptyLateUpdate) return;
    _emptyLateUpdate = true;
    if (_gameObject != nullptr) _gameObject->host().Internal().NoteUpdateListChange(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject != nullptr && !_destroying) _gameObject->host().Internal().SyncComponent(*this);
}

}  // namespace platform::engine
