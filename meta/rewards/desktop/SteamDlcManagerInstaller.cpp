/*
 * Supplies what SteamDlcManager cannot get elsewhere in the container, its add-on list and the
 * store query, and then binds the manager itself.
 */
#include "meta/rewards/desktop/SteamDlcManagerInstaller.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/store/PremiumMarket.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Application.h"
#include "platform/services/desktopstore/DesktopStore.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace meta {

void SteamDlcManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInstance(Settings()).WhenInjectedInto<SteamDlcManager>();
    // Bound by interface, so the manager does not know which store answers. The data folder's path
    // is read when the factory runs, not while the bindings are made.
    c.Bind<platform::services::desktopstore::IDesktopStore>()
        .FromMethod([](platform::di::DiContainer&) {
            return std::make_unique<platform::services::desktopstore::LocalDesktopStore>(
                platform::engine::Application::persistentDataPath() /
                platform::services::desktopstore::LocalDesktopStore::kDefaultFileName);
        })
        .AsSingle();
    // NonLazy builds the manager although nothing here asks for it.
    c.BindInterfacesAndSelfTo<SteamDlcManager>().AsSingle().NonLazy();
}

}  // namespace meta
