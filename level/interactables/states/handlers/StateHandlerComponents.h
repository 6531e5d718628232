#pragma once
// Registers the state animation handlers (skeletal state handlers and the
// accumulator view handlers) for scene documents and injection. Names
// already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterStateHandlerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
