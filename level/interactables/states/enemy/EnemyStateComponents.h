#pragma once
// Registers the enemy spawn states that scene documents name, for injection
// as well. Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterEnemyStateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
