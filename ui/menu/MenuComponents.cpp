/*
 * Fills a component registry with the menu's types, so that a scene document can name one and get
 * the matching object. RegisterMenuComponents does this in one pass: it registers the home screen,
 * its main buttons and the event components itself, and hands the same registry to the
 * registration functions of the sub-areas, such as tabs, chests and counters. The template calls
 * need their component types complete, hence the long list of includes.
 */
#include "ui/menu/MenuComponents.h"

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
#include "platform/anim/SkeletonGraphic.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/IEventManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/IPackCollector.h"
#include "online/community/IProfileManager.h"
#include "online/community/MailManager.h"
#include "ui/framework/canvases/CircleFadeUpperground.h"
#include "ui/menu/HSDropListButton.h"
#include "ui/menu/chests/UILevelChestOld.h"
#include "ui/menu/events/UIEventChest.h"
#include "ui/menu/events/HSEventButton.h"
#include "ui/menu/events/HSEventsScroll.h"
#include "ui/menu/events/HSSaleButton.h"
#include "app/flow/IGameStateSource.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "ui/menu/HSPlayButton.h"
#include "ui/menu/HomeScreen.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/MailButton.h"
#include "ui/menu/UIFacebookUserProfile.h"
#include "ui/menu/buttons/MenuButtonComponents.h"
#include "ui/menu/clanstab/ClansTabComponents.h"
#include "ui/menu/floating/FloatingChestsWindowInstaller.h"
#include "ui/menu/rewards/RewardButtonsComponents.h"
#include "ui/menu/chests/MenuChestComponents.h"
#include "ui/menu/comics/MenuComicsComponents.h"
#include "ui/menu/counters/MenuCounterComponents.h"
#include "ui/menu/leaderboard/LeaderboardComponents.h"
#include "ui/menu/tabs/MenuTabComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// Has to run before a menu scene document is loaded, since a name must be in the registry when it
// is looked up.
void RegisterMenuComponents(platform::engine::ComponentRegistry& registry) {
    // The event chest's and the chests' animated icons.
    platform::anim::RegisterAnimInterfaceComponents(registry);
    // The string is the name that documents carry, here equal to HomeScreen::ClassName. A changed
    // string would leave existing documents naming an unknown component.
    platform::di::RegisterComponentOnce<HomeScreen>(registry, "HomeScreen");
    // The base button is registered too, because it works without a descendant: by default it
    // counts 0 notifications and reports itself available.
    platform::di::RegisterComponentOnce<HomeScreenButton>(registry, "HomeScreenButton");
    platform::di::RegisterComponentOnce<HSPlayButton>(registry, "HSPlayButton");
    platform::di::RegisterComponentOnce<HSDropListButton>(registry, "HSDropListButton");
    // This one derives from Behaviour directly, not from HomeScreenButton, so the home screen
    // installer's button binding does not collect it.
    platform::di::RegisterComponentOnce<MailButton>(registry, "MailButton");
    platform::di::RegisterComponentOnce<UIFacebookUserProfile>(registry, "UIFacebookUserProfile");
    RegisterFloatingChestsComponents(registry);
    platform::di::RegisterComponentOnce<UIEventChest>(registry, "UIEventChest");
    // HomeScreenInstaller searches the scene for this type, so documents must be able to create
    // it.
    platform::di::RegisterComponentOnce<HSEventsScroll>(registry, "HSEventsScroll");
    platform::di::RegisterComponentOnce<HSEventButton>(registry, "HSEventButton");
    platform::di::RegisterComponentOnce<HSSaleButton>(registry, "HSSaleButton");
    RegisterRewardButtonComponents(registry);
    RegisterMenuCounterComponents(registry);
    RegisterMenuComicsComponents(registry);
    RegisterMenuTabComponents(registry);
    RegisterMenuButtonComponents(registry);
    RegisterLeaderboardComponents(registry);
    RegisterClansTabComponents(registry);
    RegisterMenuChestComponents(registry);
}

}  // namespace ui
