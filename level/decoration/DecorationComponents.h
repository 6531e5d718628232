#pragma once
// Registers the map decoration components that scene documents name
// ("VirtualLayerComponent", ...). Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterDecorationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
