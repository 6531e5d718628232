#pragma once
// On a plant's object: binds the first sprite renderer of the object or its
// children, only for the Plant, and the object's Plant, single, with its
// interfaces.

#include "platform/di/InstallerComponent.h"

namespace level {

class PlantInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
