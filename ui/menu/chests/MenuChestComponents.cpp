#include "ui/menu/chests/MenuChestComponents.h"

// Complete types of what the components' Construct take.
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "meta/economy/wallet/StarManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "ui/menu/chests/UIStarChest.h"
#include "ui/menu/chests/UISuperAdChest.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

void RegisterMenuChestComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<UIStarChest>(registry, "UIStarChest");
    platform::di::RegisterComponentOnce<UISuperAdChest>(registry, "UISuperAdChest");
}

}  // namespace ui
