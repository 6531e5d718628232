/*
 * Makes the home screen's reward buttons known to the component registry under fixed names.
 */
#include "ui/menu/rewards/RewardButtonsComponents.h"

// Complete types of what the buttons' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/store/ads/AdSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/menu/rewards/HSChestAdButton.h"
#include "ui/menu/rewards/HSChestLevelButton.h"
#include "ui/menu/rewards/HSDailyRewardButton.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// Each string equals the ClassName constant of its class, so a rename has to change both. The
// registration templates are instantiated here with the button types, which is why the button
// headers must stay included. A new reward button needs its header above and a line of its own
// here.
void RegisterRewardButtonComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<HSChestAdButton>(registry, "HSChestAdButton");
    platform::di::RegisterComponentOnce<HSChestLevelButton>(registry, "HSChestLevelButton");
    platform::di::RegisterComponentOnce<HSDailyRewardButton>(registry, "HSDailyRewardButton");
}

}  // namespace ui
