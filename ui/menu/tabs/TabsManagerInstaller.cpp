/*
 * Tells the menu's container how to make the strip, the tabs manager and up to three pages from
 * the template names in the settings. The manager and the pages are marked non-lazy, so the
 * container makes them without anyone asking for them. A page whose window template is empty stays
 * unbound, so a tab button cannot register for it.
 */
#include "ui/menu/tabs/TabsManagerInstaller.h"

// Complete types of what the manager and the pages take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/access/GameAccessManager.h"
#include "app/context/MenuContextLeakDetection.h"
#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/IClansManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/leaderboard/LeaderboardWindowInstaller.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/HomeTabWindowInstaller.h"
#include "ui/menu/tabs/TabsController.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/windows/rewards/EnergyStorageWindowInstaller.h"
#include "ui/windows/rewards/IEnergyAds.h"

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// The pages' parent: the sub-canvas child "Tabs" (none without a sub-canvas, in tests).
SceneObject* TabsParent(DiContainer& container) {
    // TryResolve gives null here instead of throwing, and the null parent is passed on to the
    // binding.
    UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
    if (canvas == nullptr) return nullptr;
    SceneObject* parent = canvas->gameObject().Find(HomeTabWindowInstaller::kTabsPath);
    // With a sub-canvas present, a missing child is a layout mistake, so it stops with an error
    // that names the path.
    if (parent == nullptr) {
        throw platform::di::DiException(std::string("TabsManagerInstaller: UISubCanvas has no \"") +
                                        HomeTabWindowInstaller::kTabsPath + "\"");
    }
    return parent;
}

}  // namespace

void TabsManagerInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    const TabsManagerInstallerSettings& settings = Settings();
    // The strip of the menu scene, when it has one; initialised after the pages exist.
    c.Bind<TabsController, platform::di::IInitializable, platform::di::IDisposable>().FromComponentsInHierarchy(true);
    // Bound under its interfaces too, so the container can call Initialize and Dispose on the same
    // single instance.
    c.BindInterfacesAndSelfTo<TabsManager>().AsSingle().NonLazy();
    // A bare float says nothing about its meaning, so the id is part of the key: whoever injects
    // it must ask with the same text.
    c.Bind<float>().WithId("UiSafeZoneOffset").FromInstance(settings.UiSafeZoneOffset);
    if (!settings.HomeTabWindowPrefab.empty()) {
        // The template is loaded here, during installing, while TabsParent is handed over as a
        // function and not called at this point.
        c.Bind<HomeTabWindow>()
            .FromNewPrefabInstaller<HomeTabWindowInstaller>(platform::engine::Template::Load(settings.HomeTabWindowPrefab))
            .UnderTransform(&TabsParent)
            .AsSingle()
            .NonLazy();
    }
    // Only the window's template decides; the two list templates are passed on unchecked, so they
    // have to be filled in together with it.
    if (!settings.EnergyStorageWindowPrefab.empty()) {
        c.Bind<EnergyStorageWindow>()
            .FromSubContainerInstaller<EnergyStorageWindowInstaller>(EnergyStorageWindowInstaller::Layouts{
                settings.EnergyStorageWindowPrefab, settings.EnergyStorageListItemPrefab,
                settings.EnergyStorageListPromoPrefab})
            .AsSingle()
            .NonLazy();
    }
    // As with the energy page, the item templates have no say in whether the page is bound.
    if (!settings.LeaderboardWindowPrefab.empty()) {
        c.Bind<LeaderboardWindow>()
            .FromSubContainerInstaller<LeaderboardWindowInstaller>(LeaderboardWindowInstaller::Layouts{
                settings.LeaderboardWindowPrefab, settings.LeaderboardItemPrefab, settings.LeaderboardTeamItemPrefab})
            .AsSingle()
            .NonLazy();
    }
}

}  // namespace ui
