#pragma once
// Level-scene installer of the developer resources handler; a player's build
// binds nothing.

#include "platform/di/Installer.h"

namespace devtools {

class DevModeResourcesHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace devtools
