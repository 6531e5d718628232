/*
 * Hands StarManager its star limit and sees that its signal is declared before the manager is
 * bound, as each write of the count fires it.
 */
#pragma once
// Project-wide: declares StarsUpdatedSignal (unless declared) and binds
// StarManager, made at once, with "MaxCountStar" of its asset
// (content/settings/StarManagerInstaller.json).

#include "meta/economy/wallet/StarManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

#include <cstdint>

namespace meta {

struct StarManagerInstallerSettings {
    // The same default as in StarManager, which falls back to its own when no number is injected.
    std::int32_t MaxCountStar = 10;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(StarManagerInstallerSettings, MaxCountStar)

class StarManagerInstaller : public platform::di::SettingsInstaller<StarManagerInstallerSettings> {
public:
    StarManagerInstaller() : SettingsInstaller("StarManagerInstaller") {}
    explicit StarManagerInstaller(StarManagerInstallerSettings settings)
        : SettingsInstaller("StarManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        auto& container = Container();
        // The signal type belongs to the save namespace and may already be declared elsewhere, in
        // which case that declaration is kept.
        if (!container.Bus().IsDeclared<StarsUpdatedSignal>()) container.DeclareSignal<StarsUpdatedSignal>();
        // The id marks this plain integer as the limit, and the condition keeps it from other
        // classes.
        container.Bind<std::int32_t>()
            .WithId("MaxCountStar")
            .FromInstance(Settings().MaxCountStar)
            .WhenInjectedInto<StarManager>();
        container.BindInterfacesAndSelfTo<StarManager>().AsSingle().NonLazy();
    }
};

}  // namespace meta
