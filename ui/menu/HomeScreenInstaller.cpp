/*
 * Binds the menu's home screen, its buttons and its events scrolls to components that already
 * stand in the scene. BindHomeScreen does the work for both scopes; InstallBindings picks the
 * whole scene with the installer's own container, while Scope::Children limits the search to one
 * branch.
 */
#include "ui/menu/HomeScreenInstaller.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/version/UpdateManager.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "online/backend/INetworkManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "ui/menu/HSDropListButton.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/menu/HomeScreen.h"
#include "ui/menu/HomeScreenButton.h"
#include "meta/rewards/IEventManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "ui/menu/events/HSEventsScroll.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void HomeScreenInstaller::InstallBindings() { BindHomeScreen(Container(), Scope::Scene); }

void HomeScreenInstaller::BindHomeScreen(platform::di::DiContainer& c, Scope scope) {
    const bool scene = scope == Scope::Scene;
    auto screen = c.BindInterfacesAndSelfTo<HomeScreen>();
    (scene ? screen.FromComponentInHierarchy(true) : screen.FromComponentInChildren(true)).AsSingle().NonLazy();
    // Several buttons may be found, so unlike the screen this binding is not AsSingle. NonLazy
    // builds them without waiting for something to ask for them.
    auto buttons = c.Bind<HomeScreenButton, IHomeScreenButton>();
    (scene ? buttons.FromComponentsInHierarchy(true) : buttons.FromComponentsInChildren(true)).NonLazy();
    // Binding the two lifecycle interfaces as well lets the container initialise and dispose the
    // scrolls.
    auto scrolls = c.Bind<HSEventsScroll, platform::di::IInitializable, platform::di::IDisposable>();
    (scene ? scrolls.FromComponentsInHierarchy(true) : scrolls.FromComponentsInChildren(true)).NonLazy();
}

}  // namespace ui
