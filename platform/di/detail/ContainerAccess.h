#pragma once
// Container-internal: the door the injection templates use into DiContainer.
// Not for game code.

#include "platform/di/detail/Binding.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::engine {
class Component;
class SceneObject;
class Template;
}  // namespace platform::engine

namespace platform::signals {
class SignalBus;
}

namespace platform::di {
class DiContainer;
class Installer;
class ObjectContext;
}  // namespace platform::di

namespace platform::di::detail {

struct ContainerState;

// Who asks: the container resolving, the class whose constructor or Construct
// declares the dependency (WhenInjectedInto matches it) and the concrete type
// being built.
struct InjectSite {
    DiContainer* container;
    meta::TypeId consumer;
    meta::TypeId built;
};

struct ContainerAccess {
    // The contract pointer (as void*), nullptr when optional and unbound.
    static void* ResolveOne(const InjectSite& site, meta::TypeId contract, std::string_view id, bool optional);
    static void ResolveAll(const InjectSite& site, meta::TypeId contract, std::string_view id,
                           std::vector<void*>& out);
    static signals::SignalBus& Bus(DiContainer& container);
    static ContainerState* StateOf(const DiContainer& container);
    static Binding& NewBinding(DiContainer& container);
    static void Own(DiContainer& container, std::unique_ptr<OwnedBase> object);
    template <class T>
    static void Own(DiContainer& container, std::unique_ptr<T> object) {
        Own(container, std::unique_ptr<OwnedBase>(std::make_unique<Owned<T>>(std::move(object))));
    }
    static void OwnInstaller(DiContainer& container, std::unique_ptr<Installer> installer);
    // Marks a component so that whoever injects it calls `inject` instead of
    // its plain Construct chain (a factory product with creation arguments).
    static void SetCustomInjection(DiContainer& container, engine::Component& component,
                                   std::function<void(DiContainer&)> inject);
    // Injects a tree that was just made inactive: its components (through
    // this container or the object contexts in it), then activates the root
    // when `activate`, then initialises the new object contexts.
    static void InjectNewTree(DiContainer& container, engine::SceneObject& root, bool activate);
    // Injects a component now if it still waits for its injection.
    static void EnsureInjected(DiContainer& container, engine::Component& component);
    // The parent for a new scene object of a binding.
    static engine::SceneObject* ParentFor(DiContainer& container, const ObjectOptions* options);
    // The scene object a context of this container sits on (nullptr: none).
    static engine::SceneObject* ContextObject(DiContainer& container);
    // The object context of `root` (added when missing), which will run `installer` too.
    static ObjectContext& AttachObjectContext(engine::SceneObject& root, std::unique_ptr<Installer> installer);
    // The container of a built object context (DiException when not built).
    static DiContainer& ContainerOf(ObjectContext& context);
    // A child container without an object, filled by `installer` and built
    // (started with `container`, or at once when that already runs); owned by
    // `container`.
    static DiContainer& MakeSubContainer(DiContainer& container, std::unique_ptr<Installer> installer,
                                         std::string_view installerName);
};

}  // namespace platform::di::detail
