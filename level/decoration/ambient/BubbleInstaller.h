#pragma once
// On a bubbles object: binds the first animator of the object or its
// children, only for the Bubble, and the object's Bubble, single, with its
// interfaces.

#include "platform/di/InstallerComponent.h"

namespace level {

class BubbleInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace level
