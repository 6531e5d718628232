/*
 * Keeps one tab of the strip switched on and tells listeners about clicks. Initialize picks the
 * default tab silently, while clicks, SetCurrentTab and SetDefaultTab all pass through OnTabClick,
 * which switches the tabs and then raises the event. Construct must come before listeners are
 * added, as it replaces the callback list and drops those on the old one.
 */
#include "ui/windows/tabs/WindowTabsController.h"

#include "core/runtime/Exceptions.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "ui/windows/tabs/WindowTab.h"

namespace ui {

void WindowTabsController::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _onTabClick = std::make_unique<platform::engine::CallbackList<>>();
}

WindowTab* WindowTabsController::Tab(int index) const {
    if (index < 0 || index >= TabCount()) return nullptr;
    return _windowTabs[static_cast<std::size_t>(index)].Get();
}

void WindowTabsController::Initialize() {
    int defaults = 0;
    for (const auto& ref : _windowTabs) {
        if (const WindowTab* tab = ref.Get(); tab != nullptr && tab->IsDefaultTab()) ++defaults;
    }
    // Both checks come before any tab is touched, so a throw leaves the strip as it was.
    if (defaults > 1) {
        throw core::InvalidOperationException("[WindowTabsController] Multiple default tabs detected at window: " +
                                              name());
    }
    if (defaults == 0) {
        throw core::InvalidOperationException("[WindowTabsController] No default tabs detected at window: " + name());
    }
    for (int i = 0; i < TabCount(); ++i) {
        WindowTab* tab = Tab(i);
        if (tab == nullptr) continue;
        tab->SetStateIndex(0);
        tab->ToggleContent(tab->IsDefaultTab());
        // Stored counting from one, with 0 for none: the third tab is kept as 3 and read back as
        // index 2.
        if (tab->IsDefaultTab()) _currentTab = _defaultTab = i + 1;
    }
}

void WindowTabsController::OnTabClick(WindowTab& clicked) {
    // A click on the active tab switches nothing but still raises the event.
    if (!clicked.IsActive()) {
        clicked.ToggleContent(true);
        for (int i = 0; i < TabCount(); ++i) {
            WindowTab* tab = Tab(i);
            if (tab == &clicked) {
                _currentTab = i + 1;
            } else if (tab != nullptr) {
                tab->ToggleContent(false);
            }
        }
    }
    _onTabClick->Invoke();
}

void WindowTabsController::SetCurrentTab(int index) {
    if (WindowTab* tab = Tab(index)) OnTabClick(*tab);
}

// Before Initialize this asks for index -1, which Tab answers with null, so nothing happens.
void WindowTabsController::SetDefaultTab() { SetCurrentTab(_defaultTab - 1); }

void WindowTabsController::SetTabState(int tabIndex, int stateIndex) {
    if (WindowTab* tab = Tab(tabIndex)) tab->SetStateIndex(stateIndex);
}

void WindowTabsController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_windowTabs", _windowTabs);
}

}  // namespace ui
