#pragma once
// Binds the chests' stand-in (ChestManager, for itself and IChestManager) in
// the project context, and declares ChestGetSignal, until the chests are built.

#include "meta/rewards/ChestGetSignal.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/ChestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class ChestManagerStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        auto& c = Container();
        if (!c.Bus().IsDeclared<ChestGetSignal>()) c.DeclareSignal<ChestGetSignal>();
        c.BindInterfacesAndSelfTo<ChestManager>().AsSingle();
    }
};

}  // namespace meta
