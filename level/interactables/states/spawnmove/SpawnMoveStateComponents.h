#pragma once
// Registers the spawn-and-move states that scene documents name
// ("SpawnAndMoveObjectState", "SpawnAndMoveBigObjectState"). Names already
// registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterSpawnMoveStateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
