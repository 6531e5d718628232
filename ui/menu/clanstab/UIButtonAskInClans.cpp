/*
 * Turns a click into a tab change: the base click handling runs first, then the clans page is
 * looked up in the tabs manager and shown. A missing manager or a throwing lookup ends in a
 * warning.
 */
#include "ui/menu/clanstab/UIButtonAskInClans.h"

#include "core/logging/LogSystem.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/tabs/TabsManager.h"

#include <exception>
#include <string>

namespace ui {

void UIButtonAskInClans::OnButtonClick() {
    UIButton::OnButtonClick();
    if (_tabsManager == nullptr) {
        core::LogSystem::Warning("[UIButtonAskInClans] No tabs manager: the clans page cannot open");
        return;
    }
    try {
        ClansTabWindow& page = _tabsManager->GetWindow<ClansTabWindow>();
        _tabsManager->Show(page);
    } catch (const std::exception& error) {
        core::LogSystem::Warning(std::string("[UIButtonAskInClans] The clans page cannot open: ") + error.what());
    }
}

}  // namespace ui
