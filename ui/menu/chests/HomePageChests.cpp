/*
 * Binds two chest widgets to components among the page's children. Each is bound together with
 * IInitializable, so one component serves under both types, and NonLazy has it made without
 * waiting for a request.
 */
#include "ui/menu/chests/HomePageChests.h"

// Complete types of what the chests' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/menu/chests/UISaleChest.h"
#include "ui/menu/chests/UIStarChest.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void BindHomePageChests(platform::di::DiContainer& c) {
    // Another chest on this page needs a line of its own here, and above it the headers of the
    // types its Construct takes.
    c.Bind<UILevelChestOld, platform::di::IInitializable>().FromComponentsInChildren(true).NonLazy();
    c.Bind<UISaleChest, platform::di::IInitializable>().FromComponentsInChildren(true).NonLazy();
}

}  // namespace ui
