#pragma once
// Registers component types with the engine's registry so scene documents
// and templates can name them, and tells the container how to inject them
// (their Construct chain), since a component made from a document is known
// only as Component&. Register every injected component this way; one
// registered with the engine alone is never injected.
//
//   platform::di::RegisterComponent<InputHandler>(host.Components(), "InputHandler");

#include "platform/di/detail/ComponentInjectors.h"
#include "platform/engine/objects/ComponentRegistry.h"

#include <string>
#include <utility>

namespace platform::di {

template <class T>
void RegisterComponent(engine::ComponentRegistry& registry, std::string name) {
    detail::ComponentInjectors::Register<T>();
    registry.Register<T>(std::move(name));
}

// The same, unless the name is taken: registrars that share component kinds
// may each list them.
template <class T>
void RegisterComponentOnce(engine::ComponentRegistry& registry, const char* name) {
    if (!registry.Contains(name)) RegisterComponent<T>(registry, name);
}

// "SceneContext" and "ObjectContext", when not registered yet.
void RegisterContextComponents(engine::ComponentRegistry& registry);

}  // namespace platform::di
