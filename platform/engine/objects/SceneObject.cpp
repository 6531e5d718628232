/*
 * Keeps the scene graph: a parent owns its children, a scene record owns its roots, and each
 * object owns its components. An object has either a _parent or a _sceneHandle, and neither while
 * it is detached. Moves go through Detach, then AttachChild or AttachRoot, then RefreshActivation,
 * which runs the hooks that the new place calls for. Trees that are new or cloned enter through
 * Place, which ends with the same step.
 */
#include "platform/engine/objects/SceneObject.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/detail/HostImpl.h"
#include "platform/engine/detail/TypeName.h"
#include "platform/engine/objects/StructureCounter.h"
#include "platform/engine/transform/TransformWatch.h"

#include <algorithm>
#include <stdexcept>

namespace platform::engine {

namespace {
// One counter for all hosts. In this code it grows when a component is attached or when siblings
// really change order.
std::uint64_t g_structureCounter = 0;
}  // namespace

std::uint64_t StructureCounter::Value() { return g_structureCounter; }
void StructureCounter::Advance() { ++g_structureCounter; }

SceneObject& SceneObject::Create(std::string name) {
    detail::HostImpl& impl = Host::Current().Internal();
    return impl.Place(impl.NewObject(std::move(name)), nullptr, Activation::AsAuthored);
}

SceneObject::SceneObject(Host& host, std::string name) : _host(host), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
    // Done here because _transform still exists; members are destroyed only after this body has
    // run.
    TransformWatch::Forget(_transform);
    TransformWatch::NoteHierarchyChanged();
    // Children before components, so no child outlives a component it may point to.
    _children.clear();
    _components.clear();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " of '" + _name + "' is not 0..31");
    _layer = layer;
}

// The flag is stored even under an inactive parent. RefreshActivation then finds no change, and
// the hooks wait until the parent becomes active. On an object being destroyed only the flag
// changes.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (_destroying) return;
    _host.Internal().RefreshActivation(*this);
}

// For a root, the scene's `live` flag plays the part of the parent. A detached object gets false,
// which keeps a tree inactive until it is attached somewhere.
bool SceneObject::ParentActiveInHierarchy() const {
    if (_parent != nullptr) return _parent->_activeInHierarchy;
    if (_sceneHandle < 0) return false;
    const detail::SceneRecord* record = _host.Internal().Record(_sceneHandle);
    return record != nullptr && record->live;
}

Scene SceneObject::scene() const {
    const SceneObject* top = this;
    while (top->_parent != nullptr) top = top->_parent;
    // Only roots carry a scene handle, hence the climb. A detached tree yields an empty Scene.
    if (top->_sceneHandle < 0) return {};
    return SceneAccess::Make(&_host, top->_sceneHandle);
}

SceneObject& SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("child " + std::to_string(index) + " of '" + _name + "' (" + std::to_string(childCount()) + " children)");
    return *_children[static_cast<std::size_t>(index)];
}

// Follows the path one level of direct children at a time and takes the first sibling whose name
// matches, without trying later ones if the rest of the path fails. Empty parts are skipped, so
// "/a//b" finds the same object as "a/b".
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    // An empty path, or one made only of slashes, never leaves this object and counts as not
    // found.
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

SceneObject& SceneObject::root() {
    SceneObject* top = this;
    while (top->_parent != nullptr) top = top->_parent;
    return *top;
}

// An object counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

// All the checks come before the first change, so a refused call leaves the graph as it was.
// Activity is refreshed only at the end, so hooks see the new parent and the final pose.
void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (_destroying) throw EngineException("Cannot re-parent '" + _name + "': it is being destroyed");
    if (parent != nullptr && parent->_destroying)
        throw EngineException("Cannot parent '" + _name + "' under '" + parent->_name + "': it is being destroyed");
    if (parent != nullptr && parent->IsChildOf(*this))
        throw EngineException("Cannot parent '" + _name + "' under '" + parent->_name + "': it is below '" + _name + "'");
    if (parent != nullptr && &parent->_host != &_host)
        throw EngineException("Cannot parent '" + _name + "' under '" + parent->_name + "' of another host");

    detail::HostImpl& impl = _host.Internal();
    // World pose and scene both depend on the current parent chain, so they have to be read before
    // Detach cuts it.
    Vector3 worldPosition = _transform.position();
    Quaternion worldRotation = _transform.rotation();
    Vector3 worldScale = _transform.lossyScale();
    int sceneHandle = scene().handle();
    bool detached = sceneHandle < 0 && _parent == nullptr;

    std::unique_ptr<SceneObject> owned = impl.Detach(*this);
    if (parent != nullptr) {
        impl.AttachChild(std::move(owned), *parent);
    } else if (detached) {
        impl.AttachRoot(std::move(owned), impl.activeScene);
    } else {
        // Leaving a parent makes the object a root of the scene it was already in, not of the
        // active one.
        impl.AttachRoot(std::move(owned), sceneHandle);
    }
    if (worldPositionStays) {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
        Vector3 parentScale = parent != nullptr ? parent->_transform.lossyScale() : Vector3::one();
        // The local scale is the world scale divided by the parent's, per axis: 6 under a parent
        // of 2 becomes 3. Where the parent's scale is 0 the world value is kept, which avoids a
        // division by zero.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        _transform._localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local pose was left alone: a new parent changes the world pose, and
    // _localScale above is written directly.
    _transform.MarkChanged();
    impl.RefreshActivation(*this);
}

namespace {
// Gives -1 when the object is not in the list; MoveTo takes that as nothing to move.
template <class Vec>
int IndexIn(const Vec& siblings, const SceneObject* object) {
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == object) return static_cast<int>(i);
    }
    return -1;
}
template <class Vec>
// Whether the order changed.
bool MoveTo(Vec& siblings, int from, int to) {
    if (from < 0 || siblings.empty()) return false;
    // Targets out of range go to the nearest end, so a very large index means last.
    to = std::clamp(to, 0, static_cast<int>(siblings.size()) - 1);
    // The rotation moves one entry and shifts those it passes by one place, keeping their order.
    // In A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (from > to) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
    return from != to;
}
}  // namespace

int SceneObject::GetSiblingIndex() const {
    if (_parent != nullptr) return IndexIn(_parent->_children, this);
    const detail::SceneRecord* record = _host.Internal().Record(_sceneHandle);
    return record == nullptr ? 0 : IndexIn(record->roots, this);
}

void SceneObject::SetSiblingIndex(int index) {
    // A place kept is no change to what a walk of the hierarchy finds.
    bool moved = false;
    if (_parent != nullptr) {
        moved = MoveTo(_parent->_children, IndexIn(_parent->_children, this), index);
    } else if (detail::SceneRecord* record = _host.Internal().Record(_sceneHandle)) {
        moved = MoveTo(record->roots, IndexIn(record->roots, this), index);
    }
    if (moved) StructureCounter::Advance();
}

Component& SceneObject::AddComponent(std::string_view registeredType) {
    return Attach(_host.Internal().registry.Create(registeredType));
}

// Shared by AddComponent and CloneTree. On an active object Awake and OnEnable run before this
// returns, so the caller gets a component that is already in use.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) throw EngineException("Cannot add a null component to '" + _name + "'");
    if (_destroying) {
        throw EngineException("Cannot add component " + detail::TypeName(*component) + " to '" + _name +
                              "': the object is being destroyed");
    }
    Component& ref = *component;
    // Must come before SyncComponent, which reads the object through this pointer.
    ref._gameObject = this;
    // Listed before its hooks run, so Awake can find the component on its object. If a hook adds
    // it during SyncComponents, that loop reaches it later and finds nothing left to do. `ref`
    // stays valid when the list grows, as only the owning pointers move.
    _components.push_back(std::move(component));
    StructureCounter::Advance();
    detail::HostImpl& impl = _host.Internal();
    impl.RegisterComponent(ref);
    impl.SyncComponent(ref);
    return ref;
}

std::vector<Component*> SceneObject::GetAllComponents() const {
    std::vector<Component*> out;
    for (const auto& component : _components) {
        // Slots emptied during a component loop are null until the loop ends.
        if (component) out.push_back(component.get());
    }
    return out;
}

// A false result ends the whole walk, not just this branch. An inactive object that is skipped
// returns true, so its siblings are still visited.
bool SceneObject::Visit(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (const auto& child : _children) {
        if (!child->Visit(includeInactive, visit)) return false;
    }
    return true;
}

namespace detail {

std::unique_ptr<SceneObject> HostImpl::NewObject(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(self, std::move(name)));
}

// Takes the object out of its parent or scene and hands ownership to the caller. No hook runs and
// _activeInHierarchy keeps its old value; RefreshActivation later compares it with the new place,
// so a move between two active parents causes no OnDisable or OnEnable.
std::unique_ptr<SceneObject> HostImpl::Detach(SceneObject& object) {
    std::unique_ptr<SceneObject> owned;
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& siblings) {
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    };
    if (object._parent != nullptr) {
        take(object._parent->_children);
    } else if (SceneRecord* record = Record(object._sceneHandle)) {
        take(record->roots);
    }
    object._parent = nullptr;
    object._sceneHandle = -1;
    // Reached when no list held the object, for example because it was detached already.
    if (!owned) throw EngineException("'" + object.name() + "' is not in the scene graph");
    return owned;
}

void HostImpl::AttachRoot(std::unique_ptr<SceneObject> object, int sceneHandle) {
    SceneRecord* record = Record(sceneHandle);
    if (record == nullptr) throw EngineException("No scene to hold '" + object->name() + "'");
    TransformWatch::NoteHierarchyChanged();
    object->_parent = nullptr;
    object->_sceneHandle = sceneHandle;
    record->roots.push_back(std::move(object));
}

void HostImpl::AttachChild(std::unique_ptr<SceneObject> object, SceneObject& parent) {
    TransformWatch::NoteHierarchyChanged();
    object->_parent = &parent;
    // The scene is found through the root, so a child's handle must stay unset.
    object->_sceneHandle = -1;
    parent._children.push_back(std::move(object));
}

// Builds a detached copy, components first and then children by recursion. It has no place in a
// scene until the caller passes it to Place.
std::unique_ptr<SceneObject> HostImpl::CloneTree(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = NewObject(original._name);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_isStatic = original._isStatic;
    copy->_activeSelf = original._activeSelf;
    copy->_transform.CopyPoseFrom(original._transform);
    try {
        for (const auto& component : original._components) {
            if (!component || component->_destroying) continue;
            // A component that cannot be copied fails the whole clone, so the caller never gets a
            // tree with a component silently left out.
            std::unique_ptr<Component> clone = component->_cloner ? component->_cloner(*component) : nullptr;
            if (!clone) {
                throw EngineException("Cannot clone '" + original._name + "': component " + TypeName(*component) +
                                      " cannot be copied");
            }
            copy->Attach(std::move(clone));
        }
        for (const auto& child : original._children) AttachChild(CloneTree(*child), *copy);
    } catch (...) {
        // The components attached so far are already in the host's lists, so the partial copy has
        // to leave through FreeDetached. In a nested call each level frees its own part and passes
        // the error on.
        FreeDetached(std::move(copy));
        throw;
    }
    return copy;
}

SceneObject& HostImpl::Place(std::unique_ptr<SceneObject> tree, SceneObject* parent, Activation activation,
                             const Vector3* worldPosition) {
    if (parent != nullptr && (parent->_destroying || &parent->_host != &self)) {
        // The name is copied first because the tree is gone by the time the message is built.
        std::string name = tree->name();
        FreeDetached(std::move(tree));
        throw EngineException("Cannot place '" + name + "' under '" + parent->name() +
                              (parent->_destroying ? "': it is being destroyed" : "': it belongs to another host"));
    }
    // Only the root is switched off. The children keep their own flags, so a later SetActive(true)
    // brings the tree up as authored.
    if (activation == Activation::Inactive) tree->_activeSelf = false;
    SceneObject& object = *tree;
    if (parent != nullptr) {
        AttachChild(std::move(tree), *parent);
    } else {
        AttachRoot(std::move(tree), activeScene);
    }
    // After attaching, because a world position depends on the parent, and before
    // RefreshActivation, so that Awake and OnEnable see the final place.
    if (worldPosition != nullptr) object._transform.SetPosition(*worldPosition);
    RefreshActivation(object);
    return object;
}

}  // namespace detail
}  // namespace platform::engine
