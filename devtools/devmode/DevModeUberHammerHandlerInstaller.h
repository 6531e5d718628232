#pragma once
// Level-scene installer of the uber hammer; a player's build binds nothing.

#include "platform/di/Installer.h"

namespace devtools {

class DevModeUberHammerHandlerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace devtools
