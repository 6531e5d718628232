#pragma once
// Binds the level's stand-in effects the interactables call (the light
// system, the outlines, the hammer look, the pointing arrow) and declares
// LightSystemUpdated, until the effects subsystem installs its own.

#include "fx/FXArrowManager.h"
#include "fx/FXHammerManager.h"
#include "fx/FXOutlineManager.h"
#include "fx/LightSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace fx {

class FXLevelStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<LightSystemUpdated>();
        c.Bind<LightSystem>().AsSingle();
        c.BindInterfacesAndSelfTo<FXOutlineManager>().AsSingle();
        c.BindInterfacesAndSelfTo<FXHammerManager>().AsSingle();
        c.Bind<FXArrowManager>().AsSingle();
    }
};

}  // namespace fx
