#pragma once
// Binds FXStartPack, made when the level scene's container starts. Needs
// the droppable resource pool.

#include "platform/di/Installer.h"

namespace fx {

class FXStartPackInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace fx
