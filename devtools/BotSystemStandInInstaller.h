#pragma once
// Binds the autoplay bot's least form (its enabled flag, off) project-wide.

#include "devtools/BotSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace devtools {

class BotSystemStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<BotSystem>().AsSingle(); }
};

}  // namespace devtools
