/*
 * Registers both components under literals equal to their ClassName constants, so a rename has to
 * change the two places together.
 */
#include "ui/menu/clans/rows/ClanRowComponents.h"

#include "platform/di/ComponentRegistration.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/menu/clans/rows/MainMenuListItemState.h"

namespace ui {

void RegisterClanRowComponents(platform::engine::ComponentRegistry& registry) {
    platform::di::RegisterComponentOnce<MainMenuListItem>(registry, "MainMenuListItem");
    platform::di::RegisterComponentOnce<MainMenuListItemState>(registry, "MainMenuListItemState");
}

}  // namespace ui
