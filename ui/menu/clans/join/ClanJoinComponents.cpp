/*
 * Enters the founding form, the clan list and the multi-state switch into the component registry,
 * each under its class name.
 */
#include "ui/menu/clans/join/ClanJoinComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButtonMultiState.h"
#include "ui/menu/clans/join/MainMenuCreateView.h"
#include "ui/menu/clans/join/MainMenuJoinView.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

// The includes above matter to this function: registration with injection needs the full types of
// the Construct parameters, which the view's header only declares forward. A new parameter type in
// a Construct needs its header here too.
void RegisterClanJoinComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    RegisterComponentOnce<MainMenuCreateView>(registry, "MainMenuCreateView");
    RegisterComponentOnce<MainMenuJoinView>(registry, "MainMenuJoinView");
    // The form's open/closed switch (the clan window's scope switches use it too).
    RegisterComponentOnce<UIButtonMultiState>(registry, "UIButtonMultiState");
}

}  // namespace ui
