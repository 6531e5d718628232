#pragma once
// Registers the worker-spawning states that scene documents name
// ("SpawnWorkerState", "SpawnFloodedState", "SpawnRunnerWorkerState",
// "SpawnRunnerWorkerToTargetState", "SpawnWorkerWithFoundState"). Names
// already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterSpawnStateComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
