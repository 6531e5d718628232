#pragma once
// Base of everything in the scene graph that has an identity: scene objects
// and components. Each live Object holds a slot in one process-wide table;
// the slot's generation grows when the Object is freed, so a stale ObjectId
// (and ObjectRef) can tell that its target is gone even if the slot is reused.
// Main thread only.
//
// The static helpers are the engine's object operations (Destroy,
// Instantiate, DontDestroyOnLoad, FindObjectOfType); they act on the Host
// the object belongs to, or on Host::Current() where no object is given.

#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::engine {

class SceneObject;
class Component;
class Template;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object
    bool operator==(const ObjectId&) const = default;
    auto operator<=>(const ObjectId&) const = default;
};

// How Instantiate activates the new root: as written in the original or
// template, or inactive (a container injects the new objects, then calls
// SetActive(true) so Awake sees the injected fields).
enum class Activation { AsAuthored, Inactive };

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId instanceId() const { return _id; }

    // Deferred: the object (with its children) or component is destroyed at
    // the end of the current frame. nullptr and repeated calls are ignored.
    static void Destroy(Object* object);
    // At once. Throws EngineException when a hook of an object being destroyed
    // is running (use Destroy from inside hooks).
    static void DestroyImmediate(Object* object);
    // Moves a root object (or the root object of a component) into the scene
    // that is never unloaded. A non-root object throws EngineException.
    static void DontDestroyOnLoad(Object* object);

    // Clones an object and its children (components by copy). Without a parent
    // the clone is a root of the active scene at the original's world pose;
    // with a parent it keeps the original's local pose under it.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                                    Activation activation = Activation::AsAuthored);
    // Builds a template's object tree under `parent` (or as a root of the
    // active scene) with the template's local pose.
    static SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr,
                                    Activation activation = Activation::AsAuthored);
    // As above, with the root placed at a world position.
    static SceneObject& Instantiate(const Template& original, SceneObject* parent, const Vector3& worldPosition,
                                    Activation activation = Activation::AsAuthored);

    // Scene-wide search over every loaded scene, scene by scene in load order
    // (the kept-objects scene last), each depth-first, parents before children.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();
    Object(const Object&);  // a copy is a new identity

private:
    // Visits components of every loaded scene; stops when `visit` returns false.
    static void VisitAllComponents(bool includeInactive, const std::function<bool(Component&)>& visit);

    ObjectId _id;
};

namespace detail {
// The process-wide identity table.
bool IsAlive(ObjectId id);
Object* Resolve(ObjectId id);

// Counts every change that can stop work bound to an object or component:
// one freed, marked for destruction, enabled or disabled. While it stands
// still, what was checked of an owner still holds (the routine scheduler
// checks owners only when it moved).
inline std::uint64_t g_lifecycleEpoch = 0;
inline void LifecycleChanged() { ++g_lifecycleEpoch; }
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    VisitAllComponents(includeInactive, [&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    VisitAllComponents(includeInactive, [&found](Component& component) {
        if (T* t = dynamic_cast<T*>(&component)) found.push_back(t);
        return true;
    });
    return found;
}

}  // namespace platform::engine
