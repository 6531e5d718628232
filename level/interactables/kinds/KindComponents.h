#pragma once
// Registers the controller kinds (and the state kinds they bring along) that
// scene documents and templates name, for injection as well. Names already
// registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterControllerKindComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
