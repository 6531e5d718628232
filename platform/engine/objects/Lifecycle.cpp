// The life cycle of components and objects: registration with the host,
// awake/enable/disable as activity changes, and destruction.

#include "platform/engine/render/Camera.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/detail/HostImpl.h"

#include <algorithm>
#include <functional>

namespace platform::engine::detail {

// Runs once per component, from SceneObject::Attach. The result of the Behaviour cast is kept in
// _behaviour, so the paths that run often test a pointer instead of casting again. The three tests
// are independent, so a component of several kinds would land in several lists.
void HostImpl::RegisterComponent(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        component._behaviour = behaviour;
        // The slot this behaviour is about to take. UnregisterComponent uses it to find the entry
        // without a search, so it has to follow each move of the entry.
        behaviour->_walkIndex = behaviours.size();
        behaviours.push_back(behaviour);
    }
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) colliders.push_back(collider);
    if (auto* camera = dynamic_cast<Camera*>(&component)) cameras.push_back(camera);
}

// Must run while the component is still whole, because it reads _behaviour and casts to the
// derived types. The host lists hold raw pointers that would dangle once the component is freed.
void HostImpl::UnregisterComponent(Component& component) {
    if (Behaviour* behaviour = component._behaviour) {
        ForgetListed(*behaviour);
        std::size_t index = behaviour->_walkIndex;
        // The slot is compared as well as the range, so a second call for the same behaviour
        // neither clears a neighbour nor counts the hole twice.
        if (index < behaviours.size() && behaviours[index] == behaviour) {
            // A hole instead of an erase: the other behaviours keep their _walkIndex, and a walk
            // in progress does not have entries shift under it.
            behaviours[index] = nullptr;
            ++behaviourHoles;
        }
        // Compacting costs a pass over the list, so it waits until there are more than 64 holes
        // and they fill more than half of it. With 100 entries the 65th hole triggers it (130 >
        // 100); with 200 entries it takes 101. During a walk it is put off, since the walk's
        // position would no longer fit.
        if (walkDepth == 0 && behaviourHoles > 64 && behaviourHoles * 2 > behaviours.size()) CompactBehaviours();
    }
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) std::erase(colliders, collider);
    if (auto* camera = dynamic_cast<Camera*>(&component)) std::erase(cameras, camera);
}

// Closes the holes and keeps the order of the remaining behaviours. Each _walkIndex is then
// rewritten, otherwise UnregisterComponent would miss the entry and leave a pointer to a freed
// behaviour.
void HostImpl::CompactBehaviours() {
    if (behaviourHoles == 0 || walkDepth != 0) return;
    std::erase(behaviours, nullptr);
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->_walkIndex = i;
    behaviourHoles = 0;
    // The lists' indices are the old ones now.
    updateListsStale = true;
    ClearUpdateListChanges();
}

// Brings one component in line with the state of its object: Awake at most once, then OnEnable or
// OnDisable when the wanted state differs from _onEnableCalled. With nothing to change it does
// nothing, so callers may repeat it freely.
void HostImpl::SyncComponent(Component& component) {
    if (component._destroying) return;
    SceneObject& object = *component._gameObject;
    if (object._activeInHierarchy && !component._awoken) {
        // Set before the hook: if Awake causes another sync of this component, that one must not
        // call Awake again.
        component._awoken = true;
        CallHook(component, [&component] { component.Awake(); });
    }
    Behaviour* behaviour = component._behaviour;
    if (behaviour == nullptr) return;
    // Re-read after Awake: it may have changed the object or the behaviour.
    bool want = object._activeInHierarchy && behaviour->_enabled && component._awoken && !component._destroying;
    if (want && !behaviour->_onEnableCalled) {
        // Also set before the hook. If OnEnable switches its own object off, the nested sync sees
        // the behaviour as enabled and calls OnDisable.
        behaviour->_onEnableCalled = true;
        ++behaviour->_enableCount;
        LifecycleChanged();
        NoteUpdateListChange(*behaviour);
        // Switching off and on again before the start has run finds _startQueued set, so the
        // behaviour is not queued twice.
        if (!behaviour->_started && !behaviour->_startQueued) {
            behaviour->_startQueued = true;
            pendingStart.emplace_back(behaviour);
        }
        CallHook(component, [behaviour] { behaviour->OnEnable(); });
    } else if (!want && behaviour->_onEnableCalled) {
        behaviour->_onEnableCalled = false;
        LifecycleChanged();
        NoteUpdateListChange(*behaviour);
        CallHook(component, [behaviour] { behaviour->OnDisable(); });
    }
}

void HostImpl::SyncComponents(SceneObject& object) {
    // While the depth is above zero, DestroyComponentNow empties a slot instead of erasing it, so
    // index i keeps pointing at the same place in the list.
    ++object._componentLoopDepth;
    // Index loop: hooks may add components (they get their own sync) or destroy some (null holes).
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (Component* component = object._components[i].get()) SyncComponent(*component);
    }
    // Only the outermost loop closes the holes. A hook can start a nested sync of the same object,
    // and erasing there would shift entries that the outer loop has yet to reach.
    if (--object._componentLoopDepth == 0 && object._componentsDirty) {
        std::erase(object._components, nullptr);
        object._componentsDirty = false;
    }
}

// Call after anything that decides activity has changed: the object's own flag, its parent or its
// scene. Only the state of `top` is compared; when that is unchanged, nothing below it can have
// changed because of it either, and no hook runs.
void HostImpl::RefreshActivation(SceneObject& top) {
    bool want = top._activeSelf && !top._destroying && top.ParentActiveInHierarchy();
    if (want == top._activeInHierarchy) return;
    if (top._children.empty()) {
        // A leaf (a pooled item, most often): no order to keep, nothing allocated.
        top._activeInHierarchy = want;
        SyncComponents(top);
        return;
    }

    // A kept buffer: pooled items with children switch on and off all the time.
    struct KeptOrder {
        // Spare buffers form a stack. Each call takes one, or starts with an empty vector, and
        // gives it back on leaving. A hook that triggers another RefreshActivation therefore works
        // on a buffer of its own and does not disturb the order being walked here.
        std::vector<std::vector<ObjectRef<SceneObject>>>& spares;
        std::vector<ObjectRef<SceneObject>> refs;
        explicit KeptOrder(std::vector<std::vector<ObjectRef<SceneObject>>>& kept) : spares(kept) {
            if (spares.empty()) return;
            refs = std::move(spares.back());
            spares.pop_back();
        }
        ~KeptOrder() {
            refs.clear();
            // Growing the list of spares can throw, and an exception leaving a destructor would
            // end the program.
            try {
                spares.push_back(std::move(refs));
            } catch (...) {  // out of memory: the buffer is simply not kept
            }
        }
        KeptOrder(const KeptOrder&) = delete;
        KeptOrder& operator=(const KeptOrder&) = delete;
    } kept(spareActivationOrders);
    std::vector<ObjectRef<SceneObject>>& order = kept.refs;
    if (want) {
        // Parents first: flags for the whole subtree, then the hooks in pre-order.
        std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
            object._activeInHierarchy = true;
            order.emplace_back(&object);
            for (auto& child : object._children) {
                // A child whose own flag is off stays off with everything below it. With A over B
                // over C and B switched off, activating A collects only A.
                if (child->_activeSelf && !child->_destroying) collect(*child);
            }
        };
        collect(top);
        for (auto& ref : order) {
            SceneObject* object = ref.Get();
            // A hook of an earlier object may have freed this one, which makes the ref null, or
            // switched it off again, in which case the nested call has already done its work.
            if (object != nullptr && object->_activeInHierarchy) SyncComponents(*object);
        }
    } else {
        // Children first.
        std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
            for (auto& child : object._children) {
                // An inactive child has no active descendants, so its whole branch can be skipped.
                if (child->_activeInHierarchy) collect(*child);
            }
            order.emplace_back(&object);
        };
        collect(top);
        // All flags drop before the first OnDisable, so each hook sees the whole subtree as
        // inactive. No hook has run since the collection, so the refs still resolve.
        for (auto& ref : order) ref.Get()->_activeInHierarchy = false;
        for (auto& ref : order) {
            SceneObject* object = ref.Get();
            if (object != nullptr && !object->_activeInHierarchy) SyncComponents(*object);
        }
    }
}

// Only marks and queues; hooks and freeing wait for RunPendingDestroys. The pending flag keeps a
// target from being queued twice, and an Object that is neither a scene object nor a component is
// ignored.
void HostImpl::QueueDestroy(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        if (object->_destroyPending || object->_destroying) return;
        object->_destroyPending = true;
        LifecycleChanged();
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (component->_destroyPending || component->_destroying) return;
        component->_destroyPending = true;
        LifecycleChanged();
    } else {
        return;
    }
    // The id is stored, not the pointer, because the target may be freed in some other way before
    // its turn comes.
    pendingDestroy.push_back(target.instanceId());
}

void HostImpl::RunPendingDestroys() {
    if (pendingDestroy.empty()) return;
    // The scratch list was cleared at the end of the last run, so the swap leaves pendingDestroy
    // empty and the two buffers are used in turn.
    destroyScratch.swap(pendingDestroy);  // destroys requested from here on wait for the next frame
    for (ObjectId id : destroyScratch) {
        Object* target = Resolve(id);
        // Normal when a parent and its child were both queued: destroying the parent frees the
        // child, whose id then no longer resolves.
        if (target == nullptr) continue;
        // Caught per target, so a destroy that throws is logged and the rest of the queue still
        // runs.
        try {
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                DestroyObjectNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*component);
            }
        } catch (const std::exception& error) {
            platform::log::Debug::LogException(error, "Destroy");
        }
    }
    destroyScratch.clear();
}

// Freeing an object whose hook is still on the call stack would let that hook return into freed
// memory. The whole subtree is checked because it is freed along with `top`, and the check comes
// before any change, so a throw leaves the tree as it was.
void HostImpl::CheckNoHookRunning(const SceneObject& top, std::string_view action) const {
    if (hookObjects.empty()) return;
    std::function<void(const SceneObject&)> check = [&](const SceneObject& object) {
        if (HookRunning(object)) {
            throw EngineException("Cannot " + std::string(action) + " '" + top.name() + "' while a hook of '" +
                                  object.name() + "' is running; use Object::Destroy");
        }
        for (const auto& child : object._children) check(*child);
    };
    check(top);
}

void HostImpl::DestroyObjectNow(SceneObject& top) {
    if (top._destroying) return;
    CheckNoHookRunning(top, "destroy");

    // Raw pointers are enough: once these objects are marked, a nested DestroyObjectNow on one of
    // them returns at once.
    std::vector<SceneObject*> order;  // children first
    std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
        for (auto& child : object._children) collect(*child);
        order.push_back(&object);
    };
    collect(top);
    // Nothing below can be re-parented, activated or given components from here on.
    for (SceneObject* object : order) object->_destroying = true;
    LifecycleChanged();

    // 1. Routines, tweens and other bound work stop.
    for (SceneObject* object : order) object->_onDestroying.InvokeWithContext(object->name(), *object);
    // 2. OnDisable, children first.
    for (SceneObject* object : order) object->_activeInHierarchy = false;
    for (SceneObject* object : order) {
        ++object->_componentLoopDepth;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component* component = object->_components[i].get();
            if (component == nullptr || component->_behaviour == nullptr) continue;
            Behaviour* behaviour = component->_behaviour;
            // Behaviours that were never enabled, or are disabled already, get no OnDisable.
            if (behaviour->_onEnableCalled) {
                behaviour->_onEnableCalled = false;
                LifecycleChanged();
                NoteUpdateListChange(*behaviour);
                CallHook(*component, [behaviour] { behaviour->OnDisable(); });
            }
        }
        --object->_componentLoopDepth;
    }
    // 3. OnDestroy, children first, for components that were awake.
    for (SceneObject* object : order) {
        ++object->_componentLoopDepth;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component* component = object->_components[i].get();
            if (component == nullptr || component->_destroying) continue;
            // Set before OnDestroy, so a sync that the hook sets off returns early and cannot
            // enable the component again.
            component->_destroying = true;
            LifecycleChanged();
            if (component->_behaviour != nullptr) NoteUpdateListChange(*component->_behaviour);
            // Hooks come in pairs: a component whose object was never active had no Awake and gets
            // no OnDestroy.
            if (component->_awoken) CallHook(*component, [component] { component->OnDestroy(); });
        }
        --object->_componentLoopDepth;
    }
    // 4. Unparent, then free.
    std::unique_ptr<SceneObject> owned = Detach(top);
    // The host's lists must let go of the components before they are freed on the next line.
    ForgetTree(*owned);
    owned.reset();
}

// The order is fixed: mark, OnDisable, OnDestroy, leave the host's lists, free. Marking first
// keeps SyncComponent from enabling the component again while its last hooks run.
void HostImpl::DestroyComponentNow(Component& component) {
    if (component._destroying) return;
    SceneObject& object = *component._gameObject;
    if (object._destroying) return;  // goes with its object
    if (HookRunning(object)) {
        throw EngineException("Cannot destroy a component of '" + object.name() +
                              "' at once while a hook of that object is running; use Object::Destroy");
    }
    component._destroying = true;
    LifecycleChanged();
    if (component._behaviour != nullptr) NoteUpdateListChange(*component._behaviour);
    if (Behaviour* behaviour = component._behaviour; behaviour != nullptr && behaviour->_onEnableCalled) {
        behaviour->_onEnableCalled = false;
        CallHook(component, [behaviour] { behaviour->OnDisable(); });
    }
    if (component._awoken) CallHook(component, [&component] { component.OnDestroy(); });
    UnregisterComponent(component);
    // Looked up only now, because the hooks above may have added components and moved the list's
    // storage.
    auto it = std::find_if(object._components.begin(), object._components.end(),
                           [&component](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == object._components.end()) return;
    if (object._componentLoopDepth > 0) {
        // A loop over this list is running further up the stack. The null hole keeps its index
        // valid, and the dirty flag tells SyncComponents to close the hole when the outermost loop
        // ends.
        it->reset();
        object._componentsDirty = true;
    } else {
        object._components.erase(it);
    }
}

void HostImpl::ForgetTree(SceneObject& object) {
    for (auto& component : object._components) {
        if (component) UnregisterComponent(*component);
    }
    for (auto& child : object._children) ForgetTree(*child);
}

// For trees that were built but not placed, as when CloneTree or Place fails. No hooks run, but
// Attach has already registered the components, so they must leave the host's lists before the
// memory goes.
void HostImpl::FreeDetached(std::unique_ptr<SceneObject> tree) {
    if (!tree) return;
    ForgetTree(*tree);
    tree.reset();
}

}  // namespace platform::engine::detail
