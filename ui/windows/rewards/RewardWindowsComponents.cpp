/*
 * Ties the component classes of the reward windows, their list items and a button press handler to
 * text names in the engine's registry. It holds no state; the registry passed in receives
 * everything.
 */
#include "ui/windows/rewards/RewardWindowsComponents.h"

// Complete types of what the energy page and its rows take.
#include "app/access/GameAccessManager.h"
#include "online/community/IClansManager.h"
#include "ui/menu/UIButtonPressHandler.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/windows/rewards/RewardWindowRows.h"

#include "platform/di/ComponentRegistration.h"

namespace ui {

// The strings are written out by hand and do not follow a rename of the class. A template refers
// to a component by this text, so changing a string here means changing the templates that use it.
// A new component of these windows needs its own line.
void RegisterRewardWindowsComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<DailyRewardsWindow>(registry, "DailyRewardsWindow");
    platform::di::RegisterComponentOnce<DailyRewardItem>(registry, "DailyRewardItem");
    platform::di::RegisterComponentOnce<LifeStorageWindow>(registry, "LifeStorageWindow");
    platform::di::RegisterComponentOnce<LifeStorageListItem>(registry, "LifeStorageListItem");
    platform::di::RegisterComponentOnce<InboxMessageWindow>(registry, "InboxMessageWindow");
    platform::di::RegisterComponentOnce<InboxMessageRewardItem>(registry, "InboxMessageRewardItem");
    platform::di::RegisterComponentOnce<EnergyStorageWindow>(registry, "EnergyStorageWindow");
    platform::di::RegisterComponentOnce<EnergyStorageListItem>(registry, "EnergyStorageListItem");
    platform::di::RegisterComponentOnce<EnergyStoragePromoItem>(registry, "EnergyStoragePromoItem");
    platform::di::RegisterComponentOnce<UIButtonPressHandler>(registry, "UIButtonPressHandler");
}

}  // namespace ui
