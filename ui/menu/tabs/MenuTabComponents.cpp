/*
 * Ties the menu's component classes to the names they are registered under, in one function that
 * hands each pair to the registry it is given. The many includes serve the template calls below,
 * which need the full definition of each component and of the services its Construct takes, even
 * where a service is not named here.
 */
#include "ui/menu/tabs/MenuTabComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/devmode/DevModeManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/support/IHelpshiftSystem.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/PackManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "story/comics/ComicsManager.h"
#include "ui/menu/tabs/MenuBackground.h"
#include "ui/menu/tabs/MenuBadges.h"
#include "ui/menu/tabs/HomeTabWindow.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/menu/tabs/TabWindow.h"
#include "ui/menu/tabs/TabsController.h"
#include "app/context/MenuContextLeakDetection.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/tabs/UIMenuButtons.h"
#include "ui/menu/tabs/UITabButtons.h"
#include "ui/menu/tabs/UITimePanel.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/menu/tabs/TabsManager.h"

namespace ui {

// The names are plain literals, not taken from the types, so the compiler cannot notice when the
// two drift apart. When a class is renamed or added, its entry here has to be changed by hand.
// Shared bases such as TabWindow have no entry; the concrete pages do.
void RegisterMenuTabComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    RegisterComponentOnce<UIButton>(registry, "UIButton");
    RegisterComponentOnce<UITabButton>(registry, "UITabButton");
    RegisterComponentOnce<UICupButton>(registry, "UICupButton");
    RegisterComponentOnce<UIEnergyStorageButton>(registry, "UIEnergyStorageButton");
    RegisterComponentOnce<UIClansButton>(registry, "UIClansButton");
    RegisterComponentOnce<UIDevMenuButton>(registry, "UIDevMenuButton");
    RegisterComponentOnce<UISettingsButton>(registry, "UISettingsButton");
    RegisterComponentOnce<DownPanelTabController>(registry, "DownPanelTabController");
    // The three badges from MenuBadges.h are separate components with different Construct
    // parameters, so each needs its own entry.
    RegisterComponentOnce<UIHelpshiftNotification>(registry, "UIHelpshiftNotification");
    RegisterComponentOnce<UINotificationDaily>(registry, "UINotificationDaily");
    RegisterComponentOnce<UINotificationMarket>(registry, "UINotificationMarket");
    RegisterComponentOnce<UITimePanel>(registry, "UITimePanel");
    // MenuBackgroundInstaller looks this component up on the sub-canvas child of the same name and
    // throws if it is not there.
    RegisterComponentOnce<MenuBackground>(registry, "MenuBackground");
    RegisterComponentOnce<UIHomeButton>(registry, "UIHomeButton");
    RegisterComponentOnce<TabsController>(registry, "TabsController");
    // HomeTabWindowInstaller takes this component from its container's root object, while the
    // coming-soon page comes from a prefab.
    RegisterComponentOnce<HomeTabWindow>(registry, "HomeTabWindow");
    RegisterComponentOnce<ComingSoonTabWindow>(registry, "ComingSoonTabWindow");
    // Its Construct takes no services; it finds its graphic when none is assigned and starts
    // hiding the icon.
    RegisterComponentOnce<LoadingIcon>(registry, "LoadingIcon");
}

}  // namespace ui
