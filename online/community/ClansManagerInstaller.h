#pragma once
// Binds the clan logic (ClansManager, least form) once, made when the
// context is built; the context must bind the backend facade and the save
// manager.

#include "platform/di/Installer.h"

namespace online {

class ClansManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace online
