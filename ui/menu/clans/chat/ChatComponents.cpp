/*
 * Ties each chat component class to the name it is registered under, in one call that takes the
 * registry to fill.
 */
#include "ui/menu/clans/chat/ChatComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/IProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "ui/menu/clans/chat/ChatInputWindow.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/chat/RequestEnterMessageItem.h"
#include "ui/menu/clans/chat/ServiceMessageItem.h"
#include "ui/menu/clans/chat/TextMessageItem.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// A further chat component needs its own line here, together with the includes of its class and of
// the types its Construct takes, because the registration template is instantiated in this file
// and needs them complete.
void RegisterChatComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    // The names are plain literals, not derived from the classes: renaming a class leaves its
    // registered name as it was, and changing a literal changes the name under which the registry
    // knows the component.
    RegisterComponentOnce<ServiceMessageItem>(registry, "ServiceMessageItem");
    RegisterComponentOnce<TextMessageItem>(registry, "TextMessageItem");
    RegisterComponentOnce<NeedHelpMessageItem>(registry, "NeedHelpMessageItem");
    RegisterComponentOnce<RequestEnterMessageItem>(registry, "RequestEnterMessageItem");
    RegisterComponentOnce<MainMenuChatView>(registry, "MainMenuChatView");
    RegisterComponentOnce<ChatInputWindow>(registry, "ChatInputWindow");
}

}  // namespace ui
