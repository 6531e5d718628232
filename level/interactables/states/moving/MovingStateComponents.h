#pragma once
// Registers the straight movers that scene documents name
// ("MovingObjectsState", "DirectMovingState"; "MovingState" comes with the
// moving controllers). Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterMovingStateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
