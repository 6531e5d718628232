#pragma once
// On a fog object: binds its FogSkeletonMaterial, single, created at once,
// and for it every renderer of the object and its children (inactive ones
// included, particle-system renderers left out).

#include "platform/di/InstallerComponent.h"

namespace level {

class FogSkeletonMaterialInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
