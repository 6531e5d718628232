#pragma once
// Project-context installer of the cheat registry: declares
// CheatUpdatedSignal, then binds CheatSystem, made when the container is
// built, to itself and its interfaces.

#include "platform/di/Installer.h"

namespace devtools {

class CheatSystemInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace devtools
