#pragma once
// Binds one bonus object of kind TBonus, single and made at once, in the
// context that installs it, with the installer's two records; it takes its
// units through the context's IBonusManager. BonusInstaller binds the base
// kind; the hammer, cancel and fireworks installers their own.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "meta/economy/BonusSettings.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/bonuses/Bonus.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

#include <memory>
#include <utility>

namespace meta {

template <class TBonus>
class BonusInstallerOf : public platform::di::Installer {
public:
    BonusInstallerOf() = default;
    BonusInstallerOf(BonusPlayerSettings settings, BonusBalanceSettings balance)
        : Settings(settings), BalanceSettings(std::move(balance)) {}

    void InstallBindings() override {
        Container()
            .template Bind<TBonus>()
            .FromMethod([settings = Settings, balance = BalanceSettings](platform::di::DiContainer& c) {
                const Bonus::Services services{c.Bus(), c.Resolve<IBonusManager>(), c.TryResolve<app::IGameStateSource>(),
                                               c.TryResolve<app::GamePauseManager>(),
                                               c.TryResolve<analytics::IGameAnalyticsGroup>()};
                return std::make_unique<TBonus>(services, settings, balance);
            })
            .AsSingle()
            .NonLazy();
    }

    BonusPlayerSettings Settings;
    BonusBalanceSettings BalanceSettings;
};

class BonusInstaller final : public BonusInstallerOf<Bonus> {
public:
    using BonusInstallerOf::BonusInstallerOf;
};

}  // namespace meta
