/*
 * Registers the two member view components with the engine's registry, so that templates can
 * create them by name.
 */
#include "ui/menu/clans/team/ClanTeamComponents.h"

// Complete types of what the components' Construct take.
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/clans/team/MainMenuTeamMemberBubble.h"
#include "ui/menu/clans/team/MainMenuTeamView.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void RegisterClanTeamComponents(platform::engine::ComponentRegistry& registry) {
    // Each string repeats the class's own ClassName, so a renamed component has to change in both
    // places or the two names no longer agree.
    platform::di::RegisterComponentOnce<MainMenuTeamView>(registry, "MainMenuTeamView");
    platform::di::RegisterComponentOnce<MainMenuTeamMemberBubble>(registry, "MainMenuTeamMemberBubble");
}

}  // namespace ui
