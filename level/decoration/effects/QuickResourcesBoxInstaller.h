#pragma once
// On the box's own object: binds its QuickResourcesBox with its interfaces,
// single, and under "anim", only for the box, the first skeletal animation
// below its child "anim".

#include "platform/di/InstallerComponent.h"

namespace level {

class QuickResourcesBoxInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
