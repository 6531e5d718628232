/*
 * Makes the menu's chest widgets known to a component registry, one class after another, each
 * under a string equal to its class name. Headers such as LevelChestScroller.h only forward
 * declare several Construct parameters, so their definitions are included here, where the
 * registration templates are instantiated. This code keeps no state of its own; the result lives
 * in the registry passed in.
 */
#include "ui/menu/chests/MenuChestComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/wallet/StarManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/menu/chests/LevelChestScroller.h"
#include "ui/menu/chests/LevelChestSpace.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/menu/chests/UILevelChest.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/menu/chests/UISaleChest.h"
#include "ui/menu/chests/UIStarChest.h"
#include "ui/menu/chests/UISuperAdChest.h"
#include "ui/menu/chests/UiDailyRewardChest.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// A further chest widget needs its own header among the includes, the headers of the types its
// Construct takes, and a line here.
void RegisterMenuChestComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<UIStarChest>(registry, "UIStarChest");
    platform::di::RegisterComponentOnce<UISuperAdChest>(registry, "UISuperAdChest");
    platform::di::RegisterComponentOnce<UILevelChest>(registry, "UILevelChest");
    platform::di::RegisterComponentOnce<UILevelChestOld>(registry, "UILevelChestOld");
    platform::di::RegisterComponentOnce<UIAdChest>(registry, "UIAdChest");
    platform::di::RegisterComponentOnce<UISaleChest>(registry, "UISaleChest");
    platform::di::RegisterComponentOnce<UiDailyRewardChest>(registry, "UiDailyRewardChest");
    // LevelChestSpace and LevelChestScroller also spell these names in their ClassName constants.
    // Nothing here ties the two spellings together, so a rename has to touch both.
    platform::di::RegisterComponentOnce<LevelChestSpace>(registry, "LevelChestSpace");
    platform::di::RegisterComponentOnce<LevelChestScroller>(registry, "LevelChestScroller");
}

}  // namespace ui
