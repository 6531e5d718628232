#pragma once
// Binds the stand-in bonus manager with the bonuses of its asset
// (content/settings/BonusStandInInstaller.json) and declares HammerBonusApplied
// and the bonuses' signals (where the context has none yet), until the
// economy subsystem installs the bonuses.

#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusManager.h"
#include "meta/economy/BonusSettingsJson.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/HammerBonusApplied.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

namespace meta {

class BonusStandInInstaller : public platform::di::SettingsInstaller<BonusStandInSettings> {
public:
    BonusStandInInstaller() : SettingsInstaller("BonusStandInInstaller") {}
    explicit BonusStandInInstaller(BonusStandInSettings settings)
        : SettingsInstaller("BonusStandInInstaller", std::move(settings)) {}

    void InstallBindings() override {
        Container().DeclareSignal<HammerBonusApplied>();
        DeclareOnce<StartBonusSignal>();
        DeclareOnce<StopBonusSignal>();
        DeclareOnce<CancelBonusSignal>();
        DeclareOnce<BonusAppliedSignal>();
        DeclareOnce<UpdateBonusSignal>();
        DeclareOnce<BonusStateChangedSignal>();
        DeclareOnce<BonusCountChangedSignal>();
        Container().BindInstance(Settings()).WhenInjectedInto<BonusManager>();
        Container().BindInterfacesAndSelfTo<BonusManager>().AsSingle().NonLazy();
    }

private:
    template <class TSignal>
    void DeclareOnce() {
        if (!Container().Bus().IsDeclared<TSignal>()) Container().DeclareSignal<TSignal>();
    }
};

}  // namespace meta
