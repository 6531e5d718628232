#pragma once
// Binds a worker building's icons in its sub-container (an InstallerComponent
// beside the interactable installer): declares the building's own
// WorkerCreatedSignal, WorkerExitSignal and WorkerEnterSignal, binds every
// WorkerIcon on the object and below (inactive ones included) for the
// WorkerIconController only, and the first WorkerIconController on the
// object or below.

#include "platform/di/InstallerComponent.h"

namespace level {

class WorkerIconControllerInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
