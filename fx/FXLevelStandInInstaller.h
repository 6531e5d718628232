#pragma once
// Binds the level's stand-in effects the interactables call (the light
// system, the outlines, the hammer look, the pointing arrow) and declares the
// effect signals the level fires: LightSystemUpdated, OutlineUpdatedSignal
// (the outline handlers listen for it) and CancelTaskSignal (the task
// system's cancel fires it), until the effects subsystem installs its own.
// A signal that the scene already declares is left as it is.

#include "fx/CancelTaskSignal.h"
#include "fx/FXArrowManager.h"
#include "fx/FXHammerManager.h"
#include "fx/FXOutlineManager.h"
#include "fx/LightSystem.h"
#include "fx/OutlineUpdatedSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace fx {

class FXLevelStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& c = Container();
        c.DeclareSignal<LightSystemUpdated>();
        DeclareOnce<OutlineUpdatedSignal>(c);
        DeclareOnce<CancelTaskSignal>(c);
        c.Bind<LightSystem>().AsSingle();
        c.BindInterfacesAndSelfTo<FXOutlineManager>().AsSingle();
        c.BindInterfacesAndSelfTo<FXHammerManager>().AsSingle();
        c.Bind<FXArrowManager>().AsSingle();
    }

private:
    template <class TSignal>
    static void DeclareOnce(platform::di::DiContainer& c) {
        if (!c.Bus().IsDeclared<TSignal>()) c.DeclareSignal<TSignal>();
    }
};

}  // namespace fx
