#pragma once
// Binds a worker building's figure counter in its sub-container: every
// skeletal animation on the object and below (inactive ones included) for
// the WorkerCounter only, and the first WorkerCounter on the object or below.

#include "platform/di/InstallerComponent.h"

namespace level {

class WorkerCounterInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
