#pragma once
// Binds the level's stand-in effects the interactables call (the hammer
// look, the pointing arrow) and declares CancelTaskSignal (the task
// system's cancel fires it), until the effects subsystem installs its own.
// A signal that the scene already declares is left as it is.

#include "fx/CancelTaskSignal.h"
#include "fx/FXArrowManager.h"
#include "fx/FXHammerManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace fx {

class FXLevelStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& c = Container();
        DeclareOnce<CancelTaskSignal>(c);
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
