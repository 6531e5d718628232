#pragma once
// Container-internal: everything a DiContainer holds. Kept in a shared
// object so that a tick pass that disposes its own container (an object
// destroyed from a Tick) finishes before anything is freed. Not for game code.

#include "platform/di/detail/Binding.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/meta/TypeId.h"
#include "platform/signals/SignalBus.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::engine {
class Component;
class Host;
class SceneObject;
}  // namespace platform::engine

namespace platform::di {
class DiContainer;
class Installer;
class InstallerRegistry;
}  // namespace platform::di

namespace platform::di::detail {

struct ResolveFrame {
    const Binding* binding;
    meta::TypeId built;
};

struct PendingInjection {
    DiContainer* container = nullptr;
    std::function<void(DiContainer&)> custom;
};

// Shared by a root container and all its descendants.
struct TreeState {
    std::vector<ResolveFrame> stack;
    // Components waiting for their injection, and who injects them.
    std::unordered_map<const engine::Component*, PendingInjection> pending;
    InstallerRegistry* installers = nullptr;
};

struct LifecycleEntry {
    std::size_t order = 0;
    std::uint64_t serial = 0;
    void* target = nullptr;  // the lifecycle interface of the object
    engine::ObjectId component{};
    std::string_view typeName;
    bool dead = false;
};

enum class Phase { Installing, Built, Started, Disposed };

struct IndexEntry {
    Binding* binding;
    std::size_t contract;
};

struct ContainerState {
    DiContainer* self = nullptr;
    DiContainer* parent = nullptr;
    // Keeps the parent's bus alive while this bus forwards to it.
    std::shared_ptr<ContainerState> parentState;
    std::vector<DiContainer*> children;  // in creation order
    engine::Host* host = nullptr;
    engine::ObjectRef<engine::SceneObject> contextObject;
    engine::ObjectRef<engine::SceneObject> defaultParent;
    std::string name = "container";
    std::shared_ptr<TreeState> tree;
    std::unique_ptr<signals::SignalBus> bus;
    Phase phase = Phase::Installing;

    std::vector<std::unique_ptr<Binding>> bindings;
    bool indexDirty = true;
    std::unordered_map<meta::TypeId, std::vector<IndexEntry>> index;

    std::vector<std::unique_ptr<OwnedBase>> owned;  // creation order
    std::vector<std::unique_ptr<Installer>> installers;
    std::uint64_t serial = 0;
    std::vector<LifecycleEntry> initPending;
    std::vector<LifecycleEntry> ticks;
    std::vector<LifecycleEntry> lateTicks;
    std::vector<LifecycleEntry> tickAdds;
    std::vector<LifecycleEntry> lateTickAdds;
    std::vector<LifecycleEntry> disposables;  // creation order
    int tickDepth = 0;
    bool freePending = false;
    engine::CallbackToken tickToken;
    engine::CallbackToken lateTickToken;

    ~ContainerState();
    void EnsureIndex();
    void RunTicks(bool late);
    void AddTick(bool late, LifecycleEntry entry);
    // Frees the owned objects (reverse creation), the bindings, the installers.
    void FreeAll();
};

}  // namespace platform::di::detail
