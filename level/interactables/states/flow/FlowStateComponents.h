#pragma once
// Registers the flow states that scene documents name, for injection as
// well. Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterFlowStateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
