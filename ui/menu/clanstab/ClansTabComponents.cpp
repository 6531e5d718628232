/*
 * Makes the clans page's components known to the engine under fixed string names. It keeps no
 * state of its own: the result lies entirely in the registry the caller passes in. A new component
 * needs a line in the function, the header of its class and the headers of the types its Construct
 * takes, which is why the include list is so long.
 */
#include "ui/menu/clanstab/ClansTabComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clanstab/ChatList.h"
#include "ui/menu/clanstab/ClansTab.h"
#include "ui/menu/clanstab/ClansTabItemInstallers.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/clanstab/ClansTabsController.h"
#include "ui/menu/clanstab/CreateList.h"
#include "ui/menu/clanstab/IClanItem.h"
#include "ui/menu/clanstab/MyTeamList.h"
#include "ui/menu/clanstab/SearchList.h"
#include "ui/menu/clanstab/TeamItem.h"
#include "ui/menu/clanstab/TeamsList.h"
#include "ui/menu/clanstab/UIButtonAskInClans.h"
#include "ui/menu/clanstab/UserItem.h"
#include "ui/menu/clanstab/UserItemInfoBubble.h"
#include "ui/menu/clanstab/UserItemInfoBubbleDeactivator.h"
#include "ui/menu/buttons/UIChangeButton.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// The names are plain text matched against the templates, so the compiler does not notice a
// mismatch. Renaming a class in C++ can leave its string as it is; changing a string means
// changing the templates that use it.
void RegisterClansTabComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    // Names are written out here, not taken from the classes' ClassName constants, so a change to
    // one does not reach the other. ChatList, for example, holds the same text in both places.
    RegisterComponentOnce<ClansTabWindow>(registry, "ClansTabWindow");
    RegisterComponentOnce<ClansTab>(registry, "ClansTab");
    RegisterComponentOnce<ClansTabsController>(registry, "ClansTabsController");
    // The one nested type in the list: its registered name spells out the enclosing scopes with
    // dots where C++ has double colons. Plain "TeamsList" is not registered here.
    RegisterComponentOnce<ClansTabWindow::Lists::TeamsList>(registry, "ClansTabWindow.Lists.TeamsList");
    RegisterComponentOnce<SearchList>(registry, "SearchList");
    RegisterComponentOnce<MyTeamList>(registry, "MyTeamList");
    RegisterComponentOnce<CreateList>(registry, "CreateList");
    RegisterComponentOnce<ChatList>(registry, "ChatList");
    RegisterComponentOnce<TeamItem>(registry, "TeamItem");
    RegisterComponentOnce<UserItem>(registry, "UserItem");
    // The installers are components too. The entry templates carry them beside an ObjectContext,
    // so they need a name just like the TeamItem and UserItem they bind.
    RegisterComponentOnce<TeamItemInstaller>(registry, "TeamItemInstaller");
    RegisterComponentOnce<UserItemInstaller>(registry, "UserItemInstaller");
    RegisterComponentOnce<UserItemInfoBubble>(registry, "UserItemInfoBubble");
    RegisterComponentOnce<UserItemInfoBubbleDeactivator>(registry, "UserItemInfoBubbleDeactivator");
    RegisterComponentOnce<IClanItem>(registry, "IClanItem");
    RegisterComponentOnce<UIButtonAskInClans>(registry, "UIButtonAskInClans");
    // This and the next type live outside the clanstab folder, among the menu's buttons and tabs,
    // but are registered here because the page's templates name them as well.
    RegisterComponentOnce<UIChangeButton>(registry, "UIChangeButton");
    RegisterComponentOnce<LoadingIcon>(registry, "LoadingIcon");
}

}  // namespace ui
