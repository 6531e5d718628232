/*
 * Makes the comics panel, the switcher and the scene starter known to a component registry, so
 * that they can be created by name.
 */
#include "ui/menu/comics/MenuComicsComponents.h"

// Complete types of what the components' Construct take.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/di/ComponentRegistration.h"
#include "save/ISaveManager.h"
#include "ui/menu/comics/ComicsFrame.h"
#include "ui/menu/comics/ComicsSwitcher.h"

namespace ui {

void RegisterMenuComicsComponents(platform::engine::ComponentRegistry& registry) {
    using platform::di::RegisterComponentOnce;
    // Each string equals the ClassName of its class, and the two must be changed together.
    RegisterComponentOnce<ComicsFrame>(registry, "ComicsFrame");
    RegisterComponentOnce<ComicsSwitcher>(registry, "ComicsSwitcher");
    RegisterComponentOnce<ComicsSceneStart>(registry, "ComicsSceneStart");
}

}  // namespace ui
