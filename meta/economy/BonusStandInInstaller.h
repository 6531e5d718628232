#pragma once
// Binds the stand-in bonus records and declares HammerBonusApplied, until
// the economy subsystem installs the bonuses.

#include "meta/economy/BonusManager.h"
#include "meta/economy/HammerBonusApplied.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class BonusStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<HammerBonusApplied>();
        Container().Bind<BonusManager>().AsSingle();
    }
};

}  // namespace meta
