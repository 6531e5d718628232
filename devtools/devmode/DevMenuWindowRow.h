#pragma once
// The menu window installer's row of the developer menu: the window (as
// every window row) and its pool of rows, made from the row template (the
// installer's "DevMenuListItem") under the window's object. A player's build
// binds neither: it has no developer menu.

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "devtools/bot/BotSystem.h"
#include "devtools/devmode/CheatSystem.h"
#include "devtools/devmode/DevMenuListItem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/LeaderboardManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/PackManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "devtools/devmode/DevMenuWindow.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "ui/windows/installers/WindowRows.h"

#include <string>

namespace devtools {

inline void BindDevMenuWindow(platform::di::DiContainer& c, const platform::engine::Template& windowTemplate,
                              const ui::WindowPlacement& placement, const std::string& rowTemplate) {
    if (!IsDeveloperBuild()) return;
    if (rowTemplate.empty()) {
        throw platform::di::DiException(placement.Installer + ": the developer menu needs its row template (DevMenuListItem)");
    }
    ui::BindWindowRow<DevMenuWindow>(c, windowTemplate, placement);
    c.BindMemoryPool<DevMenuListItem::Pool>()
        .WithInitialSize(8)
        .FromComponentInNewPrefab(platform::engine::Template::Load(rowTemplate))
        .UnderTransform([](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            return &container.Resolve<DevMenuWindow>().gameObject();
        });
}

}  // namespace devtools
