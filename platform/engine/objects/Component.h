#pragma once
// A part of a scene object. Components are created by SceneObject::AddComponent
// (or by a scene document through the ComponentRegistry) and owned by their
// object; never delete one yourself, use Object::Destroy.
//
// Protocol: the constructor runs detached (gameObject() is not usable yet);
// ReadFields runs next for components built from a document (references
// between the document's objects are bound once all of them exist); Awake runs once,
// when the object is first active in the hierarchy (at once if it already
// is); OnDestroy runs when the component or its object is destroyed, only if
// Awake ran. Behaviour adds the per-frame and enable hooks. Hooks are called
// by the Host; an exception thrown by one is logged with the object's name
// and the frame goes on.

#include "platform/engine/objects/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Behaviour;
class FieldVisitor;
class SceneObject;
class Transform;
class Host;
namespace detail {
struct HostImpl;
}

class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const;
    Transform& transform() const;
    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // From the call to Destroy (or the start of DestroyImmediate) on.
    bool IsBeingDestroyed() const;

    // The designer fields, each listed once to the visitor (FieldVisitor.h):
    // that list reads documents, refuses misspelt names, writes the values
    // back and documents the component. A kind lists its base's fields first.
    // Default: none.
    virtual void DescribeFields(FieldVisitor& fields);

    // Designer fields from a scene or template document: the component's JSON
    // object (with its "type"). Called once, after the component is attached
    // to its not yet active object and before Awake. Throw to reject a field;
    // the loader adds the file and object to the message. Default: reads the
    // described fields and refuses any other member but "type" and "enabled";
    // outside a document load, references resolve at once among the top
    // objects of the component's scene.
    virtual void ReadFields(const nlohmann::json& fields);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();
    // A copy starts detached and unawakened, with a new identity.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Host;
    friend struct detail::HostImpl;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    SceneObject* _gameObject = nullptr;
    Behaviour* _behaviour = nullptr;  // this, when it is a Behaviour
    Cloner _cloner = nullptr;         // set by AddComponent<T> and the registry, for Instantiate
    bool _awoken = false;
    bool _destroyPending = false;
    bool _destroying = false;
};

}  // namespace platform::engine

#include "platform/engine/objects/SceneObject.h"

namespace platform::engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject().GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().GetComponentInParent<T>(includeInactive);
}

}  // namespace platform::engine
