#pragma once
// Registers the installers of the worker kinds that scene documents and
// worker templates name: "RunnerWorkerInstaller", "FloodedWorkerInstaller",
// "CitizenWorkerInstaller", "DinosaurInstaller", "DinosaurHungryInstaller",
// the kinds' own views ("DinosaurHungryView"), and the teleports
// (RegisterTeleportComponents). Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterWorkerKindComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
