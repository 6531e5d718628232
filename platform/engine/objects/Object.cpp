/*
 * Gives each live Object a slot in a process-wide table and turns the static object operations
 * into calls on a host. Constructors take a slot; the destructor empties it and raises its
 * generation, so ids handed out earlier stop resolving even when the slot is used again. Destroy
 * only queues its target, while DestroyImmediate runs the hooks and frees at once. The Instantiate
 * forms first build a detached tree and then pass it to Place, which attaches and activates it.
 */
#include "platform/engine/objects/Object.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/detail/HostImpl.h"
#include "platform/engine/detail/SceneDocument.h"

#include <vector>

namespace platform::engine {

namespace detail {
namespace {
// Generations start at 1 because 0 in an ObjectId means no object.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// `slots` never shrinks, so an index once handed out stays within range; freed indices are reused,
// the latest first.
struct ObjectTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};
ObjectTable& Table() {
    // Built on first use, so it is ready even for an Object constructed during static
    // initialisation.
    static ObjectTable table;
    return table;
}
}  // namespace

bool IsAlive(ObjectId id) {
    if (id.generation == 0) return false;
    const auto& slots = Table().slots;
    // The generation tells the occupants of a slot apart. If the object with id {5, 1} is freed,
    // slot 5 moves to generation 2: the old id fails from then on, and the next occupant gets {5,
    // 2}.
    return id.index < slots.size() && slots[id.index].generation == id.generation && slots[id.index].object != nullptr;
}

Object* Resolve(ObjectId id) { return IsAlive(id) ? Table().slots[id.index].object : nullptr; }

}  // namespace detail

namespace {
ObjectId Register(Object* object) {
    auto& table = detail::Table();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = object;
    return {index, table.slots[index].generation};
}

Host& HostOf(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) return sceneObject->host();
    // Relies on scene objects and components being the only kinds of Object passed in.
    return static_cast<Component&>(object).gameObject().host();
}
}  // namespace

Object::Object() : _id(Register(this)) {}

// Ignores its source on purpose: a cloned component needs a slot of its own, or both copies would
// answer to one id.
Object::Object(const Object&) : _id(Register(this)) {}

Object::~Object() {
    auto& table = detail::Table();
    auto& slot = table.slots[_id.index];
    slot.object = nullptr;
    // When the counter wraps from 4294967295 to 0 it skips to 1, since IsAlive treats generation 0
    // as no object.
    if (++slot.generation == 0) slot.generation = 1;
    detail::LifecycleChanged();
    table.freeSlots.push_back(_id.index);
}

void Object::Destroy(Object* object) {
    if (object == nullptr) return;
    HostOf(*object).Internal().QueueDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    detail::HostImpl& impl = HostOf(*object).Internal();
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        impl.DestroyObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        impl.DestroyComponentNow(*component);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    if (sceneObject == nullptr) sceneObject = &static_cast<Component*>(object)->gameObject();
    if (sceneObject->parent() != nullptr) {
        throw EngineException("DontDestroyOnLoad needs a root object; '" + sceneObject->name() + "' is under '" +
                              sceneObject->parent()->name() + "'");
    }
    sceneObject->host().Internal().MoveToKeptScene(*sceneObject);
}

SceneObject& Object::Instantiate(const SceneObject& original, SceneObject* parent, Activation activation) {
    detail::HostImpl& impl = original.host().Internal();
    std::unique_ptr<SceneObject> copy = impl.CloneTree(original);
    copy->SetName(original.name() + "(Clone)");
    // A root has no parent to add to its pose, so the original's world values become the local
    // ones. An original at x = 1 under an unscaled, unrotated parent at x = 10 gives a clone at x
    // = 11.
    if (parent == nullptr) {
        copy->transform().SetLocalPosition(original.transform().position());
        copy->transform().SetLocalRotation(original.transform().rotation());
        copy->transform().SetLocalScale(original.transform().lossyScale());
    }
    return impl.Place(std::move(copy), parent, activation);
}

SceneObject& Object::Instantiate(const Template& original, SceneObject* parent, Activation activation) {
    detail::HostImpl& impl = parent != nullptr ? parent->host().Internal() : Host::Current().Internal();
    std::unique_ptr<SceneObject> tree = detail::BuildTemplate(impl, original);
    return impl.Place(std::move(tree), parent, activation);
}

SceneObject& Object::Instantiate(const Template& original, SceneObject* parent, const Vector3& worldPosition,
                                 Activation activation) {
    detail::HostImpl& impl = parent != nullptr ? parent->host().Internal() : Host::Current().Internal();
    std::unique_ptr<SceneObject> tree = detail::BuildTemplate(impl, original);
    // Place sets the position before it activates the tree, so Awake already sees it.
    return impl.Place(std::move(tree), parent, activation, &worldPosition);
}

void Object::VisitAllComponents(bool includeInactive, const std::function<bool(Component&)>& visit) {
    detail::HostImpl& impl = Host::Current().Internal();
    // A copy, so the loop holds even if `visit` loads or unloads a scene; handles without a record
    // are skipped below.
    std::vector<int> handles = impl.loadedOrder;
    handles.push_back(impl.keptScene);
    for (int handle : handles) {
        detail::SceneRecord* record = impl.Record(handle);
        if (record == nullptr) continue;
        for (const auto& root : record->roots) {
            bool more = root->Visit(includeInactive, [&visit](const SceneObject& object) {
                // GetAllComponents returns a fresh list without holes, so `visit` may add
                // components without upsetting this loop.
                for (Component* component : object.GetAllComponents()) {
                    if (!visit(*component)) return false;
                }
                return true;
            });
            if (!more) return;
        }
    }
}

}  // namespace platform::engine
