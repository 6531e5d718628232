/*
 * Reduces whatever a tween is on to one kind plus one key, and answers equality and liveness from
 * them. The three setters fill the fields; a null leaves the target empty, and a Transform is
 * passed on as its scene object. Engine targets are compared and probed through their id, so the
 * stored pointers need no access for that.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::tween {

void TweenTarget::SetObject(const engine::Object* object) {
    if (object == nullptr) return;
    _kind = Kind::Engine;
    _id = object->instanceId();
    _pointer = object;
    if (auto* sceneObject = dynamic_cast<const engine::SceneObject*>(object)) {
        // The const is dropped because sceneObject() hands out a mutable pointer.
        _object = const_cast<engine::SceneObject*>(sceneObject);
    } else if (auto* component = dynamic_cast<const engine::Component*>(object)) {
        try {
            _object = &component->gameObject();
        } catch (const engine::EngineException&) {
            _object = nullptr;  // not attached yet: only the component's own liveness counts
        }
    }
}

void TweenTarget::SetTransform(const engine::Transform* transform) {
    if (transform == nullptr) return;
    SetObject(&transform->gameObject());
}

void TweenTarget::SetPointer(const void* pointer) {
    if (pointer == nullptr) return;
    _kind = Kind::Pointer;
    _pointer = pointer;
}

bool TweenTarget::IsAlive() const { return _kind != Kind::Engine || engine::detail::IsAlive(_id); }

engine::SceneObject* TweenTarget::sceneObject() const {
    // The id is tested first because _object dangles once the scene object is destroyed.
    return _kind == Kind::Engine && engine::detail::IsAlive(_id) ? _object : nullptr;
}

bool TweenTarget::operator==(const TweenTarget& other) const {
    // Kinds must match before keys are compared, as each kind fills a different key.
    if (_kind != other._kind) return false;
    switch (_kind) {
        case Kind::None: return true;
        case Kind::Engine: return _id == other._id;
        case Kind::Pointer: return _pointer == other._pointer;
    }
    return false;
}

std::string TweenId::ToString() const {
    if (auto* number = std::get_if<int>(&_value)) return std::to_string(*number);
    if (auto* text = std::get_if<std::string>(&_value)) return *text;
    return {};
}

}  // namespace platform::tween
