#pragma once
// The skin switcher's sub-container: the SkinSwitcherEntity on its object.

#include "platform/di/InstallerComponent.h"

namespace level {

class SkinSwitcherInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
