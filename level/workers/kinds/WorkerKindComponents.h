#pragma once
// Registers the installers of the worker kinds that scene documents and
// worker templates name: "RunnerInstaller" (also as "RunnerWorkerInstaller"),
// "FloodedInstaller" (also as "FloodedWorkerInstaller"),
// "CitizenInstaller" (also as "CitizenWorkerInstaller"), "DinosaurInstaller",
// "DinosaurHungryInstaller", "CustomWorkerInstaller",
// "CustomWorkerHungryInstaller", "CloudInstaller", "AdditionalWorkerInstaller",
// the kinds' own facades and views ("AdditionalWorkerFacade",
// "DinosaurHungryView", "CustomWorkerHungryView", "CloudView", "AdditionalWorkerView"), and the teleports (RegisterTeleportComponents).
// Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace level {

void RegisterWorkerKindComponents(platform::engine::ComponentRegistry& registry);

}  // namespace level
