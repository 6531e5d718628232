#pragma once
// The window manager of the menu's bottom tab pages, beside the common and
// menu managers: not the primary one, and at most one page open, the
// current one. Showing a page switches every registered tab button (exactly
// the page's button active), hides the open page, slides the strip to the
// page's order and shows it. A swipe opens the neighbour page by order:
// the first registered page of that order whose object is active; no
// wrap-around, and an inactive page is not skipped over.
//
// Protocol: a single of the menu scene, handed out by the menu window
// manager. Tab buttons register with RegisterTab when they initialise (the
// button is kept once its page is found). Initialize opens the life-storage
// page when the menu was entered for it; the other menu-state tabs open
// nothing here (the home button opens the home page). Main thread only.

#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/ITab.h"
#include "ui/menu/tabs/TabsController.h"
#include "ui/windows/managers/WindowManager.h"

#include <vector>

namespace app {
struct InputSwipeSignal;
}

namespace ui {

class TabsManager : public WindowManager {
public:
    using Inject = platform::di::Inject<platform::di::DiContainer&, platform::signals::SignalBus&,
                                        app::IGameStateSource&, app::GamePauseManager&, TabsController*>;
    TabsManager(platform::di::DiContainer& container, platform::signals::SignalBus& signalBus,
                app::IGameStateSource& gameManager, app::GamePauseManager& gamePauseManager,
                TabsController* tabsController = nullptr);

    void Initialize() override;
    void Dispose() override;

    // Throws "Window {0} is not registered." for a window that is not a
    // registered page; then nothing changes.
    void Show(IWindow& window, std::vector<std::any> args = {}) override;
    template <class T>
    void Show(std::vector<std::any> args = {}) {
        Show(GetWindow<T>(), std::move(args));
    }

    // The page of type T for the tab; the tab is kept only when it is found
    // (else the lookup's error goes to the caller and no tab is added).
    template <class T>
    T& RegisterTab(ITab& tab) {
        T& page = GetWindow<T>();
        AddTab(tab);
        return page;
    }
    void UnregisterTab(ITab& tab);

    IWindow* GetCurrentTab() const { return _currentLife.expired() ? nullptr : _currentTab; }
    TabsController* GetController() const { return _tabsController; }

    void OnSwipe(const app::InputSwipeSignal& signal);

private:
    void AddTab(ITab& tab);
    void ActivateTabsOf(const IWindow& page);

    std::vector<ITab*> _tabs;
    // Scratch lists kept between calls: a page switch allocates nothing once warm.
    std::vector<ITab*> _tabsWalk;
    std::vector<IWindow*> _hideWalk;
    std::vector<IWindow*> _swipeWalk;
    IWindow* _currentTab = nullptr;
    std::weak_ptr<const void> _currentLife;
    TabsController* _tabsController = nullptr;
    platform::signals::SubscriptionToken _swipe;
};

}  // namespace ui
