#include "ui/windows/rewards/RewardWindowsComponents.h"

#include "ui/windows/rewards/RewardWindowRows.h"

#include "platform/di/ComponentRegistration.h"

namespace ui {

void RegisterRewardWindowsComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<DailyRewardsWindow>(registry, "DailyRewardsWindow");
    platform::di::RegisterComponentOnce<DailyRewardItem>(registry, "DailyRewardItem");
    platform::di::RegisterComponentOnce<LifeStorageWindow>(registry, "LifeStorageWindow");
    platform::di::RegisterComponentOnce<LifeStorageListItem>(registry, "LifeStorageListItem");
    platform::di::RegisterComponentOnce<InboxMessageWindow>(registry, "InboxMessageWindow");
    platform::di::RegisterComponentOnce<InboxMessageRewardItem>(registry, "InboxMessageRewardItem");
}

}  // namespace ui
