/*
 * Registers the clan, help and leaderboard services with the dependency container, together with
 * the signals and settings they rely on. The settings come from the installer's own record.
 */
#include "online/community/ClansManagerInstaller.h"

#include "online/community/HelpManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/social/ISocialSystem.h"
#include "platform/di/DiContainer.h"

namespace online {

ClansManagerInstaller::ClansManagerInstaller() : SettingsInstaller("ClansManagerInstaller") {}

// Takes ready-made settings, where the default constructor leaves them to the base class.
ClansManagerInstaller::ClansManagerInstaller(ClansManagerInstallerSettings settings)
    : SettingsInstaller("ClansManagerInstaller", std::move(settings)) {}

void ClansManagerInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<ClanUpdatedSignal>();
    container.DeclareSignal<TeamUpdatedSignal>();
    container.DeclareSignal<WaitingTeamUpdatedSignal>();
    container.DeclareSignal<TeamLeftSignal>();
    // Bound as an instance for one consumer, so the record does not become a general binding that
    // other types could receive.
    container.BindInstance(Settings().Settings).WhenInjectedInto<ClansManager>();
    container.BindInterfacesAndSelfTo<ClansManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<HelpManager>().AsSingle().NonLazy();
    container.BindInstance(Settings().LeaderboardSettings).WhenInjectedInto<LeaderboardManager>();
    container.BindInterfacesAndSelfTo<LeaderboardManager>().AsSingle().NonLazy();
}

}  // namespace online
