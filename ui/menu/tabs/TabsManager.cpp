/*
 * Keeps the tab buttons and the strip in step with the open page. Tab clicks, swipes and the
 * menu's start argument end in Show, which tells the buttons, hides what is showing, records the
 * new page, slides the strip and then lets the base manager show the page. The scratch lists are
 * moved out for a walk and moved back after it, so a nested call works on a list of its own.
 */
#include "ui/menu/tabs/TabsManager.h"

#include "app/flow/IGameStateSource.h"
#include "app/input/SwipeSignals.h"
#include "app/states/MenuState.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/tabs/ITabOrderProvider.h"
#include "ui/menu/tabs/TabsController.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"

#include <algorithm>

namespace ui {

TabsManager::TabsManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                         app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                         TabsController* tabsController)
    : WindowManager(container, signalBus, gameManager, gamePauseManager), _tabsController(tabsController) {
    SetPrimaryManager(false);
}

void TabsManager::Initialize() {
    WindowManager::Initialize();
    if (_signalBus.IsDeclared<app::InputSwipeSignal>()) {
        _swipe = _signalBus.Subscribe<app::InputSwipeSignal>([this](const app::InputSwipeSignal& s) { OnSwipe(s); });
    }
    auto* menu = dynamic_cast<app::MenuState*>(_gameManager.GetCurrentStateEntity());
    if (menu == nullptr) return;
    switch (menu->GetArguments()) {
        case app::ETab::Home:
            return;
        case app::ETab::EnergyStorage:
            Show<EnergyStorageWindow>();
            return;
        default:
            // No page of its own in this build: the home button opens the home page.
            core::LogSystem::Warning("[TabsManager] the menu has no page for the tab " +
                                     std::string(core::EnumName(menu->GetArguments())) + "; the home page opens");
            return;
    }
}

void TabsManager::Dispose() {
    // Dropped before the base closes down, so no swipe reaches a half-disposed manager.
    _swipe = {};
    WindowManager::Dispose();
}

void TabsManager::Show(IWindow& window, std::vector<std::any> args) {
    // Checked first: a failed show leaves the current page and the buttons as they were.
    if (!IsRegistered(window)) {
        WindowManager::Show(window, std::move(args));  // throws "Window {0} is not registered."
        return;
    }
    ActivateTabsOf(window);
    // A copy: a page's hide may show or register others.
    std::vector<IWindow*> shown = std::move(_hideWalk);
    GetShowingWindows(shown);
    // A page that is already open is hidden here and shown again below; the tab button avoids that
    // by asking IsShowing first.
    for (IWindow* page : shown) Hide(*page);
    _hideWalk = std::move(shown);
    // Set before the base shows the page, so code run by that show already gets the new page from
    // GetCurrentTab. The life handle lets that getter return null once the window is gone, instead
    // of a stale pointer.
    _currentTab = &window;
    _currentLife = window.Life();
    if (_tabsController != nullptr) {
        const auto* page = dynamic_cast<const ITabOrderProvider*>(&window);
        // A window without an order is treated as order 0.
        _tabsController->SetTargetTab(page != nullptr ? page->GetOrder() : 0);
    }
    WindowManager::Show(window, std::move(args));
}

void TabsManager::OnSwipe(const app::InputSwipeSignal& signal) {
    std::vector<IWindow*> windows = std::move(_swipeWalk);
    GetShowingWindows(windows);
    const ITabOrderProvider* current =
        windows.empty() ? nullptr : dynamic_cast<const ITabOrderProvider*>(windows.front());
    if (windows.empty()) {
        _swipeWalk = std::move(windows);
        return;
    }
    if (current == nullptr) {
        _swipeWalk = std::move(windows);
        core::LogSystem::Warning("[TabsManager] a swipe over a window that is not a page");
        return;
    }
    // A direction other than Left counts as back: from order 1, Left looks for 2 and the rest for
    // 0. Where no page has the target order, next stays null and nothing changes.
    const int target = current->GetOrder() + (signal.Swipe == app::ESwipe::Left ? 1 : -1);
    GetRegisteredWindows(windows);
    IWindow* next = nullptr;
    for (IWindow* window : windows) {
        auto* page = dynamic_cast<ITabOrderProvider*>(window);
        if (page == nullptr || page->GetOrder() != target) continue;
        const auto* behaviour = dynamic_cast<const platform::engine::Behaviour*>(window);
        // A window that is not a Behaviour has no object to ask and passes.
        if (behaviour != nullptr && !behaviour->gameObject().activeInHierarchy()) continue;
        next = window;
        break;
    }
    // Given back before Show, which may lead to another swipe; next points at the window itself,
    // not into the list.
    _swipeWalk = std::move(windows);
    if (next != nullptr) Show(*next);
}

void TabsManager::AddTab(ITab& tab) {
    if (std::find(_tabs.begin(), _tabs.end(), &tab) == _tabs.end()) _tabs.push_back(&tab);
}

void TabsManager::UnregisterTab(ITab& tab) { std::erase(_tabs, &tab); }

void TabsManager::ActivateTabsOf(const IWindow& page) {
    // A copy: a tab may leave while the others are told.
    std::vector<ITab*> tabs = std::move(_tabsWalk);
    tabs.assign(_tabs.begin(), _tabs.end());
    for (ITab* tab : tabs) {
        // Compares addresses only, so a tab that left during the walk is not touched; one that
        // joins during it waits for the next switch.
        if (std::find(_tabs.begin(), _tabs.end(), tab) == _tabs.end()) continue;
        if (&tab->GetWindow() == &page) {
            tab->Active();
        } else {
            tab->Deactive();
        }
    }
    _tabsWalk = std::move(tabs);
}

}  // namespace ui
