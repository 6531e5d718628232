#pragma once
// Binds one AlignManager, single, under its type and its late-tick contract.
// Every context that holds map objects installs it.

#include "platform/di/Installer.h"

namespace level {

class AlignManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace level
