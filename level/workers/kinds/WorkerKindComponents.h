#pragma once
// Registers the installers of the worker kinds that scene documents and
// worker templates name: "RunnerWorkerInstaller", "FloodedWorkerInstaller",
// "CitizenWorkerInstaller", "DinosaurInstaller", "DinosaurHungryInstaller",
// and the kinds' own views ("DinosaurHungryView"). Names already registered
// are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterWorkerKindComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
