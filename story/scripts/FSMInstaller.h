#pragma once
// On the level-script object: binds the FSMMap (or InjectAllFSMMap) of its
// own object as itself and with its interfaces, single, taken from the
// object, so the container initialises it when the scene starts.

#include "platform/di/InstallerComponent.h"

namespace story {

class FSMInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace story
