#pragma once
// Makes the effect components known to scene documents and templates; a
// name already known is left as it is. Each installer of effects calls it.

namespace platform::engine {
class ComponentRegistry;
}

namespace fx {

void RegisterEffectComponents(platform::engine::ComponentRegistry& registry);

}  // namespace fx
