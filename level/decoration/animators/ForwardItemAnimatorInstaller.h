#pragma once
// In an interactable's sub-container: binds the object's ForwardItemAnimator,
// single, so that it gets the interactable's signal bus.

#include "platform/di/InstallerComponent.h"

namespace level {

class ForwardItemAnimatorInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
