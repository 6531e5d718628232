#pragma once
// On the intro scene's context object, beside its ComicsController: binds
// that controller, taken from the object, so the scene's container
// initialises it when the scene starts and disposes it when it unloads.

#include "platform/di/InstallerComponent.h"

namespace story {

class ComicsControllerInstaller : public platform::di::InstallerComponent {
public:
    void InstallBindings() override;
};

}  // namespace story
