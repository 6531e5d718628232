#pragma once
// A node of the scene graph: a name, an active flag, a tag, a layer, a static
// flag, a Transform, ordered children and components. Objects are created
// with SceneObject::Create, Object::Instantiate or by loading a scene, and are
// owned by their parent (or their scene, for roots); free them with
// Object::Destroy, never delete.
//
// Activity: activeSelf is the object's own flag; activeInHierarchy also needs
// every ancestor active and the scene loaded. Hooks follow the Behaviour rules
// (Behaviour.h). Destruction, children first: OnDestroying callbacks (routines
// and tweens bound to the object stop here), OnDisable, OnDestroy, then the
// object leaves its parent and is freed; ObjectRefs to it are gone from then.
// Adding a component to, or parenting under, an object that is being
// destroyed throws EngineException naming it.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/transform/Transform.h"
#include "platform/meta/CachedCast.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {

class Component;
class Host;
namespace detail {
struct HostImpl;
}  // namespace detail

class SceneObject final : public Object {
public:
    // A new active root object in the current host's active scene.
    static SceneObject& Create(std::string name = "GameObject");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    Host& host() const { return _host; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    // 0..31, else std::out_of_range.
    void SetLayer(int layer);
    bool isStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { _isStatic = isStatic; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene scene() const;

    // Hierarchy. Children keep their order; Find takes a child name or a
    // path "a/b/c" below this object (inactive children included).
    SceneObject* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    SceneObject& GetChild(int index) const;  // std::out_of_range
    SceneObject* Find(std::string_view path) const;
    SceneObject& root();
    bool IsChildOf(const SceneObject& ancestor) const;
    // nullptr makes it a root of its current scene. A parent below this object
    // throws EngineException.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range

    bool IsBeingDestroyed() const { return _destroyPending || _destroying; }
    // Called first when the object is destroyed (before any hook of it).
    CallbackList<SceneObject&>& OnDestroying() { return _onDestroying; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // By registered type name (ComponentRegistry); EngineException when unknown.
    Component& AddComponent(std::string_view registeredType);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;  // appends
    // Depth-first, this object first, parents before children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    std::vector<Component*> GetAllComponents() const;

private:
    friend class Host;
    friend class Transform;
    friend class Component;
    friend class Object;
    friend struct detail::HostImpl;

    SceneObject(Host& host, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    bool ParentActiveInHierarchy() const;
    // Visits this object and its descendants depth-first (skipping inactive
    // ones unless asked); stops when `visit` returns false. Returns false when stopped.
    bool Visit(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

    friend class ComponentRegistry;
    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& original);
    // The component as a T, or nullptr. Look-ups mostly fail, and a failed
    // dynamic_cast walks every base comparing type names; so where T sits in
    // each dynamic type met is kept (meta::CachedCast). A component being
    // destroyed is cast directly (its dynamic type is then a base's, whose
    // virtual bases may lie elsewhere than in a whole object of that type).
    template <class T>
    T* CastComponent(Component& component) const;
    template <class T>
    static std::unique_ptr<Component> MakeRegistered();

    Host& _host;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _isStatic = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyPending = false;
    bool _destroying = false;
    int _componentLoopDepth = 0;   // passes over _components now running
    bool _componentsDirty = false;
    int _sceneHandle = -1;         // for roots; -1 while detached
    SceneObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;  // null entries while a pass runs
    CallbackList<SceneObject&> _onDestroying;
};

}  // namespace platform::engine

// Component must be complete for the member templates below.
#include "platform/engine/objects/Component.h"

namespace platform::engine {

template <class T>
std::unique_ptr<Component> SceneObject::CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        return nullptr;
    }
}

template <class T>
std::unique_ptr<Component> SceneObject::MakeRegistered() {
    auto component = std::make_unique<T>();
    static_cast<Component&>(*component)._cloner = &SceneObject::CloneAs<T>;
    return component;
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    static_cast<Component&>(result)._cloner = &SceneObject::CloneAs<T>;
    Attach(std::move(component));
    return result;
}

template <class T>
T* SceneObject::CastComponent(Component& component) const {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        if (_destroying || component._destroying) return dynamic_cast<T*>(&component);
        return meta::CachedCast<T>(&component);
    }
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (!component) continue;
        if (T* t = CastComponent<T>(*component)) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components) {
        if (!component) continue;
        if (T* t = CastComponent<T>(*component)) out.push_back(t);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(includeInactive, [&found](const SceneObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Visit(includeInactive, [&out](const SceneObject& object) {
        object.GetComponents<T>(out);
        return true;
    });
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (!includeInactive && !object->_activeInHierarchy) continue;
        if (T* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace platform::engine
