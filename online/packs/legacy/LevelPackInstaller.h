#pragma once
// Binds an older level pack's factory for a context that asks for one.

#include "online/packs/legacy/LevelPack.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace online {

class LevelPackInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindFactory<LevelPack::Factory>(); }
};

}  // namespace online
