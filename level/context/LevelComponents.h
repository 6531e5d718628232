#pragma once
// Registers every component a level scene document may name: the map
// objects, their states and handlers, the workers, the waypoints and the
// scene installers that sit on scene objects (the walk graph's).

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterLevelComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
