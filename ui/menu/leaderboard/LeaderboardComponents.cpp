/*
 * Ties the page's component types to the names they are registered under, in one function that
 * runs straight through with no state of its own. Window, tabs, boards, rows and row installers
 * all go into the registry passed in. The long include list serves the template calls, which are
 * instantiated here and need full definitions of the components and of the types injected into
 * them.
 */
#include "ui/menu/leaderboard/LeaderboardComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/menu/leaderboard/FacebookList.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/LeaderboardRowInstallers.h"
#include "ui/menu/leaderboard/LeaderboardTab.h"
#include "ui/menu/leaderboard/LeaderboardTabsController.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/menu/leaderboard/LeaderboardTeamButtonDeactivator.h"
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"
#include "ui/menu/leaderboard/LeaderboardTypeController.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/leaderboard/TeamsList.h"
#include "ui/menu/leaderboard/UsersList.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// A new component of the page needs its header above and a line here. The registry is borrowed for
// the length of the call, and no pointer to it is kept.
void RegisterLeaderboardComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    // Type and name are separate arguments, so the compiler does not notice when they disagree;
    // each string here spells its class name exactly, and a rename has to change both.
    RegisterComponentOnce<LeaderboardWindow>(registry, "LeaderboardWindow");
    RegisterComponentOnce<LeaderboardTab>(registry, "LeaderboardTab");
    RegisterComponentOnce<LeaderboardTabsController>(registry, "LeaderboardTabsController");
    RegisterComponentOnce<LeaderboardTypeController>(registry, "LeaderboardTypeController");
    RegisterComponentOnce<LeaderboardTeamButton>(registry, "LeaderboardTeamButton");
    RegisterComponentOnce<LeaderboardTeamButtonDeactivator>(registry, "LeaderboardTeamButtonDeactivator");
    RegisterComponentOnce<UsersList>(registry, "UsersList");
    RegisterComponentOnce<TeamsList>(registry, "TeamsList");
    RegisterComponentOnce<FacebookList>(registry, "FacebookList");
    // One registration serves both the players' and the friends' rows: LeaderboardItem::Pool and
    // FacebookPool differ as types but hold this same component.
    RegisterComponentOnce<LeaderboardItem>(registry, "LeaderboardItem");
    RegisterComponentOnce<LeaderboardTeamItem>(registry, "LeaderboardTeamItem");
    RegisterComponentOnce<LeaderboardItemInstaller>(registry, "LeaderboardItemInstaller");
    // The page's loading icon (the tab pages' own component).
    RegisterComponentOnce<LoadingIcon>(registry, "LoadingIcon");
    // Clan rows are a component type of their own, hence an installer separate from the one for
    // player rows.
    RegisterComponentOnce<LeaderboardTeamItemInstaller>(registry, "LeaderboardTeamItemInstaller");
}

}  // namespace ui
