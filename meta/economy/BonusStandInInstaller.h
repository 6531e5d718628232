#pragma once
// Binds the stand-in bonus records and declares HammerBonusApplied and the
// bonuses' start, stop, cancel and applied signals (where the context has
// none yet),
// until the economy subsystem installs the bonuses.

#include "meta/economy/BonusManager.h"
#include "meta/economy/HammerBonusApplied.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class BonusStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<HammerBonusApplied>();
        DeclareOnce<StartBonusSignal>();
        DeclareOnce<StopBonusSignal>();
        DeclareOnce<CancelBonusSignal>();
        DeclareOnce<BonusAppliedSignal>();
        Container().Bind<BonusManager>().AsSingle();
    }

private:
    template <class TSignal>
    void DeclareOnce() {
        if (!Container().Bus().IsDeclared<TSignal>()) Container().DeclareSignal<TSignal>();
    }
};

}  // namespace meta
