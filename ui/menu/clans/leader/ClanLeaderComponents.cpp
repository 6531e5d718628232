#include "ui/menu/clans/leader/ClanLeaderComponents.h"

// Complete types of what the components' Construct take.
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "online/community/LeaderboardManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/menu/clans/leader/MainMenuLeaderView.h"

namespace ui {

void RegisterClanLeaderComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    RegisterComponentOnce<MainMenuLeaderView>(registry, "MainMenuLeaderView");
    // The page's world and country switches.
    RegisterComponentOnce<UIButtonMultiState>(registry, "UIButtonMultiState");
}

}  // namespace ui
